#pragma once
// The component on every creature: a small state machine (walk between waypoints, flee from a catcher, be
// caught, be close-rolled, follow and attack the spider), straight-line movement toward a target point, and the
// attacks fired by the attack animation.
//
// A state change only writes `currentState`; the entry action of the new state runs in the next per-frame
// handler, which then copies `currentState` into `lastState`. `Initialize` is the exception: it runs the
// Walking entry action at once.
//
// Per-frame handler, in this order: nothing while `disabled` (culled off screen); the pending entry action;
// the health drain while `isRolling`; the regeneration while `fillHealth`; the movement while `canMove`; the
// spin about the up axis while `rotate`.
//
// The spider's catch range, silk and roll range and the mini-bots drive the transitions from outside: they set
// the catch fields, call DisableEnemy and ChangeState, and start the routines below on the creature
// (StartDelayedChangeState and its siblings), so that the routines end with the creature's life.
//
// Walk and escape targets come from the owning Spawner. When it has none to give (no waypoint, no escape point
// on the navigation mesh, no spawner), the creature keeps its current target.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/creatures/e_ennemy.h"
#include "core/creatures/escape_memo.h"
#include "engine/animation/animation_event_receiver.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"

namespace engine {
class Animator;
class Collider;
class ParticleSystem;
class SceneObject;
class SkinnedMeshRenderer;
}  // namespace engine

namespace gameplay {

class EnemyPropertysController;
class SkinController;
class Spawner;

class EnemyController : public engine::Component, public engine::AnimationEventReceiver {
public:
    // Whether the creature has been given its record; one that is still growing in cannot be caught yet.
    bool HasRecord() const { return property_ != nullptr; }
    static constexpr std::string_view kTypeName = "EnemyController";
    using EnemyState = eEnnemy::EnemyState;
    using EnemyBehavior = eEnnemy::EnemyBehavior;

    // Animator parameters.
    static constexpr std::string_view kIsRunning = "isRunning";
    static constexpr std::string_view kIsCatched = "isCatched";
    static constexpr std::string_view kIsAttacking = "isAttacking";
    // The clip event that fires an attack.
    static constexpr std::string_view kAttackEvent = "AttackEvent";
    // Material parameter of the silk wrapping that shows the drain.
    static constexpr std::string_view kFill = "Fill";
    // A Passive creature, and any creature walking, is there within this distance of its target.
    static constexpr float kArrivalDistance = 1.0f;
    static constexpr float kProjectileLift = 1.5f;

    // Scene references and template names, set on the creature template.
    engine::Ref<engine::Animator> enemyAnimator;  // found at start
    engine::Ref<engine::SkinnedMeshRenderer> silkCoverMesh;
    engine::Ref<engine::SceneObject> silkCoverTransform;  // the wrapping, shown while the creature is wrapped
    std::string projectilePrefab;
    std::string deathEffect;
    engine::Ref<engine::SceneObject> Shadow;
    engine::Ref<engine::ParticleSystem> rollEffect;
    engine::Ref<engine::SceneObject> effectPos1;
    engine::Ref<engine::SceneObject> effectPos2;

    // Health and drain factors.
    float lifeDuration = 0;    // maximum health, after the hull-armour upgrade
    float closeRollCoef = 1;
    float extraSilkCoef = 0;   // set by the catcher
    float catchingSpeed = 0;   // set by the catcher
    float rollRotationSpeed = 0;  // degrees per second while close-rolled

    bool isRolling = false;  // health drains every frame while set
    bool rotate = false;     // spins about its up axis while set (the roll range sets it)
    bool isDead = false;
    bool isCatched = false;  // a catcher holds the creature
    bool canMove = true;
    EnemyBehavior enemyBehavior = EnemyBehavior::Passive;
    float walkingSpeed = 0;  // not read: walking moves at speed 1
    int32_t cargoWeight = 0;
    engine::Ref<engine::SceneObject> catchSilk;  // thread shown while caught without being wrapped
    bool rollOnCatch = false;  // set by a catcher: the caught creature is wrapped (and drains) at once
    engine::Vector3 initRollEffectPos{0, 0, 0};  // rest position of the roll effect, local
    float currentHealth = 0;
    engine::Vector3 targetPosition{0, 0, 0};
    engine::Ref<EnemyPropertysController> enemyPropertyController;  // found at start
    float currentSpeed = 0;
    bool fillHealth = false;  // health regenerates every frame while set
    engine::Ref<Spawner> spawner;
    float attackDistance = 0;
    float followsSpeed = 0;
    float attackDmg = 0;
    float projectileSpeed = 10;
    EnemyState currentState = EnemyState::Walking;
    EnemyState lastState = EnemyState::Walking;  // the state whose entry action last ran
    engine::Ref<engine::SceneObject> currentAttacker;  // the player's object or the catching mini-bot
    engine::Ref<SkinController> skinController;  // found at start
    double healthRegenStartTime = 0;
    float initialHealthAtRegenStart = 0;
    float initHealth = 0;  // health at initialisation, before upgrades
    float fightCoef = 1;
    bool disabled = false;  // culled off screen: the per-frame handler does nothing
    engine::Subscription onEnemyChangeAction;  // to PlayerStates::onEnemyChange

    // Caches the skin controller, the animator, the properties controller and the collider. Runs at start;
    // the spawner runs it again right after it activates a creature.
    void LookUpComponents();

    // Resets the creature for a new life from a record (shared, never written) and its spawner. A missing
    // record is logged and changes nothing.
    void Initialize(std::shared_ptr<eEnnemy::EnemyPropertys> property, Spawner* currentSpawner);
    const std::shared_ptr<eEnnemy::EnemyPropertys>& Property() const { return property_; }

    // Requests `newState` when it differs; its entry action runs in the next per-frame handler.
    void ChangeState(EnemyState newState);

    // Routines; start them on this creature with the Start* forms.
    // Waits `delay` seconds; then, unless rolling, takes a fresh walk target and changes to `state`. A change
    // to Catched is dropped when no catcher holds the creature by then.
    engine::Routine DelayedChangeState(EnemyState state, float delay);
    // Puts the creature on the ground and changes to Escaping; after `delay` seconds and once no catcher holds
    // it, changes to Walking.
    engine::Routine EscapeThenWalk(float delay);
    // Changes to Following; after `delay` seconds and once no catcher holds it, changes to Walking.
    engine::Routine FollowThenWalk(float delay);
    engine::RoutineHandle StartDelayedChangeState(EnemyState state, float delay);
    engine::RoutineHandle StartEscapeThenWalk(float delay);
    engine::RoutineHandle StartFollowThenWalk(float delay);

    // Off-screen culling. The skin is always hidden or shown; a creature that is rolling or caught keeps
    // moving and draining. Otherwise culling stops it and asks for Walking, whose entry action runs once the
    // creature is back on screen.
    void DisableEnemy(bool disable);

    // Shows the shadow, ends the upgrade subscription and gives the creature back to its spawner's pool.
    void Recycle();

    // Fired by the attack clip: faces the target; a Ranged creature shoots, a Melee one hits the spider.
    void AttackEvent();
    void OnAnimationEvent(std::string_view handlerName) override;

    // The amount of the record's first Meat drop; 0 without one.
    static float GetMeatAmount(const eEnnemy::EnemyPropertys& property);
    // Health at spawn: the record's `health` when it drops no Meat, else max(meat × 1.75^e, 5) with
    // e = max(1 − (areaIndex − 2) / 10, 1).
    static float HealthAtSpawn(const eEnnemy::EnemyPropertys& property, float areaIndex);

    // Applies the upgrade factors to the creature's maximum health and caught speed; runs at initialisation and
    // whenever PlayerStates::onEnemyChange is raised.
    void LoadStatesData(const eEnnemy::EnemyPropertys& property);
    // Speed while caught, derived from the record at each LoadStatesData.
    float CatchedSpeed() const { return catchedSpeed_; }
    // The death step, run once per life when the drain empties the creature's health: the death effect, the
    // spawner's kill count, the reward, the end of the upgrade subscription. A creature that its catcher did
    // not recycle is recycled here.
    void EnemyDead();

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void RunEntryAction(EnemyState state);
    void EnterWalking();
    void EnterEscaping();
    void EnterCatched();
    void EnterCloseRolling();
    void EnterFollowing();
    void EnterAttacking();

    void Move();
    void MovePassive(const engine::Vector3& direction, float distance);
    void MoveFighter(const engine::Vector3& direction, float distance);
    void Step(const engine::Vector3& direction);

    void DrainHealth();
    void RegenerateHealth();

    // Fresh targets from the spawner; the current target stays when it has none.
    void TakeWalkDestination();
    void TakeEscapeDestination(const engine::SceneObject* attacker);

    void SetAnimatorFlags(bool running, bool catched, bool attacking);
    void SetAnimatorSpeed(float speed);
    void ShowWrapping(bool show);
    void ResetWrappingFill();
    void ShowCatchSilk(bool show);
    void PlayRollEffect();
    void StopRollEffect();
    void ShowHealthBar(bool show);

    std::optional<engine::Vector3> SpiderPosition() const;
    // The creature's record, or the values of a new record before the first Initialize.
    const eEnnemy::EnemyPropertys& Record() const;

    std::shared_ptr<eEnnemy::EnemyPropertys> property_;
    engine::Ref<engine::Collider> collider_;
    float catchedSpeed_ = 0;
    EscapeMemo escapeMemo_;  // the last escape point the spawner gave
    bool regenerating_ = false;  // a regeneration is under way (its start time and health are recorded)
};

}  // namespace gameplay

/*
 * Runs one creature as a state machine: OnFrame notices that currentState differs from lastState,
 * runs that state's entry action once, then drains or regenerates health and moves towards
 * targetPosition. Entry actions choose the speed, animation flags, silk and the fillHealth and
 * isRolling switches which the later steps of the frame obey. Initialize must come first, because
 * it supplies the shared record and the spawner that hands out destinations and takes the creature
 * back. Anything specific to this creature, such as health after upgrades or caught speed, is
 * worked out from the record into members, and the record itself is left unchanged. Drained health
 * ends in EnemyDead and Recycle, after which another Initialize resets the state.
 */
#include "core/creatures/enemy_controller.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/design/bm_data.h"
#include "core/flow/game_manager.h"
#include "core/player/catch_range.h"
#include "core/creatures/enemy_propertys_controller.h"
#include "core/bots/mini_bot_catch_range.h"
#include "core/player/player_states.h"
#include "core/creatures/projectile.h"
#include "core/player/roll_range.h"
#include "core/player/silk_controller.h"
#include "core/player/skin_controller.h"
#include "core/creatures/spawner.h"
#include "core/props/one_shot_effect.h"
#include "core/props/one_shot_effect.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace gameplay {

using eEnnemy::EnemyBehavior;
using eEnnemy::EnemyState;

namespace {

// Time a regeneration takes whatever the amount missing, so a badly drained creature recovers more
// health per second than a lightly drained one.
constexpr float kRegenerationSeconds = 2.5f;
constexpr float kFollowGiveUpDelay = 1.5f;
// Floor for health derived from a Meat drop only; a record without Meat uses its own health value
// even when that is lower.
constexpr float kMinimumMeatHealth = 5.0f;
// Fill value of the silk cover at zero health; DrainHealth scales between 0 and this.
constexpr float kFullFill = 0.6f;

// Compares object identity, so a creature counts as listed only if this very scene object is in
// the list.
bool Lists(const std::vector<engine::Ref<engine::SceneObject>>& targets, const engine::SceneObject* object) {
    return std::any_of(targets.begin(), targets.end(), [object](const auto& t) { return t.Get() == object; });
}

// Drops the height difference, so that distances and headings are measured on the ground plane and
// a creature doesn't tilt towards a higher or lower target.
engine::Vector3 Horizontal(engine::Vector3 v) {
    v.y = 0;
    return v;
}

// The values of a new record, for a creature that has not been given one yet.
const eEnnemy::EnemyPropertys& NewRecord() {
    // One shared constant instance, so Record() can return a reference that stays valid after the
    // call.
    static const eEnnemy::EnemyPropertys record;
    return record;
}

}  // namespace

void EnemyController::OnStart() { LookUpComponents(); }

// Each reference is replaced only when the lookup finds something, so one that is already set
// survives a failed lookup. The animator is searched for among the children too, the others on the
// creature's own object.
void EnemyController::LookUpComponents() {
    if (auto* skin = GetComponent<SkinController>()) skinController = skin;
    if (auto* animator = Owner()->GetComponentInChildren<engine::Animator>()) enemyAnimator = animator;
    if (auto* properties = GetComponent<EnemyPropertysController>()) enemyPropertyController = properties;
    if (auto* collider = GetComponent<engine::Collider>()) collider_ = collider;
}

// Takes the first Meat entry and ignores later ones. The result 0 means either no Meat or a Meat
// amount of 0, and HealthAtSpawn treats both alike.
float EnemyController::GetMeatAmount(const eEnnemy::EnemyPropertys& property) {
    for (const eEnnemy::ResourceProperty& drop : property.resourcesToDrop)
        if (drop.resourcesType == ResourceType::Meat) return static_cast<float>(drop.amount);
    return 0;
}

// Health grows with the Meat the creature pays. The exponent is above 1 only for an areaIndex
// below 2: with 10 Meat, area 1 gives 10 * 1.75^1.1, about 18.5, while area 2 and beyond give
// 17.5. Small drops meet the floor: 2 Meat in area 3 would give 3.5 and is raised to 5.
float EnemyController::HealthAtSpawn(const eEnnemy::EnemyPropertys& property, float areaIndex) {
    const float meat = GetMeatAmount(property);
    if (meat == 0) return property.health;
    const float exponent = std::max(1.0f - (areaIndex - 2.0f) / 10.0f, 1.0f);
    return std::max(meat * std::pow(1.75f, exponent), kMinimumMeatHealth);
}

// Prepares a creature for a new life, including one that has lived before, so every value that
// play changes has to be reset here. A null record returns before anything is touched; a null
// spawner is only reported, and setup goes on with area index 1.
void EnemyController::Initialize(std::shared_ptr<eEnnemy::EnemyPropertys> property, Spawner* currentSpawner) {
    if (!property) {
        engine::Log::Error("EnemyController on " + Owner()->Path() +
                           " was initialised without a creature record; it keeps its previous state.");
        return;
    }
    if (!currentSpawner)
        engine::Log::Error("EnemyController on " + Owner()->Path() +
                           " was initialised without a spawner; it has no waypoints or escape points and stays "
                           "where it is.");
    property_ = std::move(property);
    const eEnnemy::EnemyPropertys& record = *property_;

    spawner = currentSpawner;
    // The slider runs to 100 because health is reported to it as a percentage of lifeDuration. The
    // experience set here is the plain record value; LoadStatesData replaces it further down once
    // the bonus is known.
    if (EnemyPropertysController* properties = enemyPropertyController.Get()) {
        properties->InitHealthSlider(100);
        properties->SetUpResources(record.resourcesToDrop);
        properties->SetUpXP(static_cast<int32_t>(engine::mathf::RoundToInt(record.xpGiven)));
        properties->HideUi();
        properties->enemyProperty = property_;
    }

    isDead = false;
    // DrainHealth multiplies catchingSpeed and extraSilkCoef together, so either one at 0 keeps a
    // rolling creature from losing health.
    catchingSpeed = 0;
    closeRollCoef = 1;
    extraSilkCoef = 0;
    projectileSpeed = record.projectileSpeed;
    isRolling = false;
    isCatched = false;
    canMove = true;
    rollOnCatch = false;
    StopRollEffect();
    if (engine::ParticleSystem* effect = rollEffect.Get()) initRollEffectPos = effect->GetTransform().LocalPosition();

    // initHealth keeps the value before upgrades. LoadStatesData derives lifeDuration from it, so
    // it must be set before that call.
    const float health = HealthAtSpawn(record, currentSpawner ? currentSpawner->areaIndex : 1.0f);
    lifeDuration = currentHealth = initHealth = health;
    fillHealth = false;
    initialHealthAtRegenStart = 0;
    regenerating_ = false;

    attackDistance = record.attackDistance;
    followsSpeed = record.followSpeed;
    cargoWeight = record.cargoWeight;
    attackDmg = record.attackDamage;
    enemyBehavior = record.enemyBehavior;
    // Read once per life: a later change of the roll range's coefficient reaches this creature
    // only at its next Initialize.
    fightCoef = RollRange::Instance() ? RollRange::Instance()->coefValue : 1.0f;

    // With both states equal, OnFrame sees no change and would skip the entry action, so
    // EnterWalking is called directly. It needs isCatched already cleared, or it would return at
    // once, and it needs the spawner for a first destination.
    currentState = lastState = EnemyState::Walking;
    EnterWalking();

    LoadStatesData(record);
    // Upgrades bought while the creature is alive are applied through this subscription. It is
    // disconnected in EnemyDead and Recycle, so a creature waiting for reuse no longer reacts.
    if (PlayerStates* player = PlayerStates::Instance())
        onEnemyChangeAction = player->onEnemyChange.Subscribe([this] {
            if (property_) LoadStatesData(*property_);
        });
}

// Applies the black market upgrades as percentages, with a missing game manager, data or upgrade
// counting as 0. Armour and slow silk divide: health 20 with hullArmor 25 gives 20 / 1.25 = 16.
// The experience bonus multiplies before rounding: 5 with a bonus of 50 becomes 7.5 and is shown
// as 8.
void EnemyController::LoadStatesData(const eEnnemy::EnemyPropertys& property) {
    float hullArmor = 0, slowSilk = 0, xpBonus = 0;
    if (GameManager* game = GameManager::InstanceOrNull())
        if (const auto bm = game->GetBMData()) {
            const BMUpgradeData& market = bm->bmUpgradeData;
            if (market.hullArmor) hullArmor = bm->GetCurrentValue(*market.hullArmor);
            if (market.slowSilk) slowSilk = bm->GetCurrentValue(*market.slowSilk);
            if (market.xpBonus) xpBonus = bm->GetCurrentValue(*market.xpBonus);
        }
    // currentHealth is left alone here. If it now exceeds lifeDuration, the next RegenerateHealth
    // brings it down to the new maximum.
    lifeDuration = hullArmor > 0 ? initHealth / (1 + hullArmor / 100) : initHealth;
    // Always from the record's design value, so repeated reloads never compound.
    catchedSpeed_ = slowSilk > 0 ? property.catchedSpeed / (1 + slowSilk / 100) : property.catchedSpeed;
    if (EnemyPropertysController* properties = enemyPropertyController.Get()) {
        const float xp = xpBonus > 0 ? property.xpGiven * (1 + xpBonus / 100) : property.xpGiven;
        properties->SetUpXP(static_cast<int32_t>(engine::mathf::RoundToInt(xp)));
        properties->UpdateResourceUI();
    }
}

// Only records the wish; the entry action runs in the next OnFrame that finds the creature
// enabled. Several changes before then collapse into the last one, and a change away and back runs
// no entry action.
void EnemyController::ChangeState(EnemyState newState) {
    if (currentState != newState) currentState = newState;
}

// The conditions are tested after the wait, so they judge the creature as it is when the delay
// ends. A rolling creature is left alone, whichever state was asked for.
engine::Routine EnemyController::DelayedChangeState(EnemyState state, float delay) {
    co_await engine::WaitForSeconds(delay);
    if (isRolling) co_return;
    // A catch released before its delay ran out must not turn the creature into a caught one.
    if (state == EnemyState::Catched && !isCatched) co_return;
    TakeWalkDestination();
    ChangeState(state);
}

// Puts the creature back on ground height before it flees, since Move works with horizontal
// directions and wouldn't correct the height.
engine::Routine EnemyController::EscapeThenWalk(float delay) {
    const engine::Vector3 position = GetTransform().Position();
    GetTransform().SetPosition({position.x, Spawner::kGroundHeight, position.z});
    ChangeState(EnemyState::Escaping);
    co_await engine::WaitForSeconds(delay);
    // If the creature is caught during the delay, the return to walking is held back until it is
    // released; otherwise it would leave the caught state in its catcher's grip.
    co_await engine::WaitUntil([this] { return !isCatched; });
    ChangeState(EnemyState::Walking);
}

// The same timing as EscapeThenWalk, without the height correction. The delay counts from the
// call, not from reaching the spider.
engine::Routine EnemyController::FollowThenWalk(float delay) {
    ChangeState(EnemyState::Following);
    co_await engine::WaitForSeconds(delay);
    co_await engine::WaitUntil([this] { return !isCatched; });
    ChangeState(EnemyState::Walking);
}

engine::RoutineHandle EnemyController::StartDelayedChangeState(EnemyState state, float delay) {
    return StartRoutine(DelayedChangeState(state, delay));
}

engine::RoutineHandle EnemyController::StartEscapeThenWalk(float delay) {
    return StartRoutine(EscapeThenWalk(delay));
}

engine::RoutineHandle EnemyController::StartFollowThenWalk(float delay) {
    return StartRoutine(FollowThenWalk(delay));
}

// The entry action comes first, so the drain, regeneration and movement of the same frame already
// use the new state's switches and speed. A disabled creature skips everything, and a state
// requested meanwhile is entered once it is enabled again.
void EnemyController::OnFrame() {
    if (disabled) return;
    if (currentState != lastState) {
        // The state is copied before the entry action. If that action leads to another
        // ChangeState, lastState still differs from currentState and the newer state gets its own
        // entry next frame.
        const EnemyState entering = currentState;
        RunEntryAction(entering);
        lastState = entering;
    }
    if (isRolling) DrainHealth();
    if (fillHealth) RegenerateHealth();
    if (canMove) Move();
    if (rotate) GetTransform().Rotate({0, rollRotationSpeed * engine::Time::DeltaTime(), 0});
}

void EnemyController::RunEntryAction(EnemyState state) {
    switch (state) {
        case EnemyState::Walking: EnterWalking(); break;
        case EnemyState::Escaping: EnterEscaping(); break;
        case EnemyState::Catched: EnterCatched(); break;
        case EnemyState::CloseRolling: EnterCloseRolling(); break;
        case EnemyState::Following: EnterFollowing(); break;
        case EnemyState::Attacking: EnterAttacking(); break;
        case EnemyState::Dead: break;
    }
}

// Refused while the creature is caught, so a late request to walk can't remove the silk or start
// regeneration during a catch.
void EnemyController::EnterWalking() {
    if (isCatched) return;
    fillHealth = true;
    TakeWalkDestination();
    ShowCatchSilk(false);
    SetAnimatorSpeed(1);
    currentSpeed = 1;
    SetAnimatorFlags(false, false, false);
    ShowWrapping(false);
    ResetWrappingFill();
    isRolling = false;
    isCatched = false;
    StopRollEffect();
}

// The destination is chosen away from currentAttacker; without an attacker the previous target
// stays.
void EnemyController::EnterEscaping() {
    fillHealth = true;
    TakeEscapeDestination(currentAttacker.Get());
    currentSpeed = Record().runSpeed;
    SetAnimatorSpeed(1);
    canMove = true;
    ShowCatchSilk(false);
    isCatched = false;
    isRolling = false;
    SetAnimatorFlags(true, false, false);
    ShowWrapping(false);
    ResetWrappingFill();
    StopRollEffect();
}

// Ignored if the creature was released between the request and this frame. The player's catch
// range takes precedence when choosing whom to flee from; a bot counts only while its own range
// still lists the creature.
void EnemyController::EnterCatched() {
    if (!isCatched) return;
    CatchRange* playerRange = CatchRange::Instance();
    if (playerRange && Lists(playerRange->targets, Owner())) {
        TakeEscapeDestination(playerRange->Owner());
    } else if (engine::SceneObject* attacker = currentAttacker.Get()) {
        // A catcher that no longer lists the creature leaves it its previous target.
        auto* botRange = attacker->GetComponentInChildren<MiniBotCatchRange>();
        if (botRange && Lists(botRange->targets, Owner())) TakeEscapeDestination(attacker);
    }
    fillHealth = false;
    // The speed is copied on entry, so a slow-silk upgrade loaded during a catch shows only at the
    // next entry into this state.
    currentSpeed = catchedSpeed_;
    ShowHealthBar(true);
    SetAnimatorSpeed(1);
    canMove = true;
    SetAnimatorFlags(false, true, false);
    // With rollOnCatch the creature is wrapped and starts draining at once; otherwise it only
    // shows the catch silk, and the drain waits until something sets isRolling.
    if (rollOnCatch) {
        PlayRollEffect();
        ShowCatchSilk(false);
        isRolling = true;
        ShowWrapping(true);
    } else {
        ShowCatchSilk(true);
        isRolling = false;
        ShowWrapping(false);
    }
}

// The creature is held still: canMove stops Move, and the animation freezes at speed 0. Walking
// doesn't set canMove back, whereas Escaping, Catched and Following do.
void EnemyController::EnterCloseRolling() {
    if (SilkController* silk = SilkController::Instance()) silk->CancelDeploy(GetTransform());
    SetAnimatorSpeed(0);
    isRolling = true;
    canMove = false;
    ShowWrapping(true);
    PlayRollEffect();
}

void EnemyController::EnterFollowing() {
    canMove = true;
    fillHealth = true;
    currentSpeed = followsSpeed;
    isRolling = false;
    SetAnimatorSpeed(1);
    ShowCatchSilk(false);
    SetAnimatorFlags(true, false, false);
    // A creature that starts following outside the player's catch range chases for 1.5 seconds and
    // then goes back to walking, unless it is rolling by then.
    CatchRange* playerRange = CatchRange::Instance();
    if (!playerRange || !playerRange->EnemyInRange(collider_.Get()))
        StartDelayedChangeState(EnemyState::Walking, kFollowGiveUpDelay);
}

void EnemyController::EnterAttacking() {
    if (isCatched) return;
    fillHealth = true;
    isRolling = false;
    ShowCatchSilk(false);
    SetAnimatorFlags(false, false, true);
}

// Chasing states refresh the target every frame because the spider moves; other states keep the
// point they were given. If there is no spider, the last target stays in use.
void EnemyController::Move() {
    const EnemyState state = currentState;
    const bool chasesSpider = state == EnemyState::Following || state == EnemyState::Attacking ||
                              (state == EnemyState::Catched && enemyBehavior == EnemyBehavior::Melee);
    if (chasesSpider)
        if (auto spider = SpiderPosition()) targetPosition = *spider;

    const engine::Vector3 direction = Horizontal(targetPosition - GetTransform().Position());
    const float distance = direction.Magnitude();
    if (enemyBehavior == EnemyBehavior::Passive)
        MovePassive(direction, distance);
    else
        MoveFighter(direction, distance);
}

// On arrival no step is taken; a new destination is picked and movement resumes next frame. A
// caught creature also keeps picking escape points, so it pulls for as long as it is held.
void EnemyController::MovePassive(const engine::Vector3& direction, float distance) {
    if (distance > kArrivalDistance) {
        Step(direction);
        return;
    }
    switch (currentState) {
        case EnemyState::Escaping:
        case EnemyState::Catched: TakeEscapeDestination(currentAttacker.Get()); break;
        case EnemyState::Walking: TakeWalkDestination(); break;
        default: break;
    }
}

void EnemyController::MoveFighter(const engine::Vector3& direction, float distance) {
    switch (currentState) {
        case EnemyState::Catched:
            // A caught Ranged creature stays on the spot and turns to the spider, while a caught
            // Melee one keeps walking towards it. A zero look vector has no direction, so the
            // rotation is skipped.
            if (enemyBehavior == EnemyBehavior::Ranged) {
                if (auto spider = SpiderPosition()) {
                    const engine::Vector3 look = *spider - GetTransform().Position();
                    if (!look.IsZero()) GetTransform().SetRotation(engine::Quaternion::LookRotation(look));
                }
            } else {
                Step(direction);
            }
            // Reaching attack distance starts the drain and stops regeneration. Moving out of it
            // changes only the animation; isRolling stays set.
            if (distance <= attackDistance) {
                fillHealth = false;
                isRolling = true;
                SetAnimatorFlags(false, false, true);
            } else {
                SetAnimatorFlags(true, false, false);
            }
            break;
        case EnemyState::Walking:
            if (distance <= kArrivalDistance)
                TakeWalkDestination();
            else
                Step(direction);
            break;
        // A fighter doesn't remain in Escaping: its first move turns it into an attacker or a
        // follower.
        case EnemyState::Escaping:
        case EnemyState::Following:
        case EnemyState::Attacking:
            if (distance <= attackDistance) {
                ChangeState(EnemyState::Attacking);
            } else {
                // The new state is entered next frame, so when it has just changed, this step
                // still uses the previous state's currentSpeed.
                ChangeState(EnemyState::Following);
                Step(direction);
            }
            break;
        default: break;
    }
}

// Normalising makes the step depend on speed and frame time only: speed 3 over 0.02 seconds moves
// 0.06 units, however far away the target is.
void EnemyController::Step(const engine::Vector3& direction) {
    const engine::Vector3 unit = direction.Normalized();
    if (unit.IsZero()) return;  // no translation, and the creature keeps its heading
    GetTransform().Translate(unit * (currentSpeed * engine::Time::DeltaTime()), true);
    GetTransform().SetRotation(engine::Quaternion::LookRotation(direction));
}

// The loss per second is the product of the four coefficients. At half health the ratio is 0.5, so
// the slider shows 50, the cover fill is 0.6 - 0.3 = 0.3, and the roll effect sits midway between
// effectPos1 (full) and effectPos2 (empty).
void EnemyController::DrainHealth() {
    currentHealth -= engine::Time::DeltaTime() * closeRollCoef * catchingSpeed * extraSilkCoef * fightCoef;
    const float ratio = lifeDuration > 0 ? currentHealth / lifeDuration : 0.0f;
    if (EnemyPropertysController* properties = enemyPropertyController.Get()) properties->SetCurrentHealth(ratio * 100);
    // The ratio can leave the range 0 to 1, below it on the last drain or above it when an upgrade
    // has lowered lifeDuration, so the visuals use a clamped copy.
    const float p = engine::mathf::Clamp01(ratio);
    if (engine::SkinnedMeshRenderer* cover = silkCoverMesh.Get())
        cover->GetMaterial()->SetFloat(kFill, kFullFill - kFullFill * p);
    engine::ParticleSystem* effect = rollEffect.Get();
    engine::SceneObject* full = effectPos1.Get();
    engine::SceneObject* empty = effectPos2.Get();
    if (effect && full && empty) {
        const engine::Vector3 end = empty->GetTransform().Position();
        effect->GetTransform().SetPosition(end + (full->GetTransform().Position() - end) * p);
    }
    if (currentHealth <= 0 && !isDead) {
        EnemyDead();
        isDead = true;
    }
}

// Interpolates from the health at the start to lifeDuration over 2.5 seconds: from 4 towards 10,
// health is 7 after 1.25 seconds. Working from the start time instead of adding per frame keeps
// the result independent of frame rate.
void EnemyController::RegenerateHealth() {
    const double now = engine::Time::GameTime();
    if (!regenerating_) {
        regenerating_ = true;
        healthRegenStartTime = now;
        initialHealthAtRegenStart = currentHealth;
    }
    const double elapsed = now - healthRegenStartTime;
    const float t = engine::mathf::Clamp01(static_cast<float>(elapsed / kRegenerationSeconds));
    currentHealth = initialHealthAtRegenStart + (lifeDuration - initialHealthAtRegenStart) * t;
    EnemyPropertysController* properties = enemyPropertyController.Get();
    // Health at or above the maximum ends the fill at once, so a freshly spawned creature finishes
    // on its first frame and hides its bar. A caught creature keeps the bar visible.
    if (elapsed >= kRegenerationSeconds || currentHealth >= lifeDuration) {
        currentHealth = lifeDuration;
        fillHealth = false;
        initialHealthAtRegenStart = 0;
        regenerating_ = false;
        if (properties && !isCatched) properties->HideUi();
    }
    if (properties) properties->SetCurrentHealth(lifeDuration > 0 ? currentHealth / lifeDuration * 100 : 0.0f);
}

// The kill is counted by the spawner and the reward handed over before the creature is recycled,
// while its attacker and position still belong to this life.
void EnemyController::EnemyDead() {
    ShowWrapping(false);
    OneShotEffect::Spawn(deathEffect, GetTransform().Position());
    currentHealth = 0;
    if (Spawner* owner = spawner.Get()) owner->EnemyDie();
    // Passes isRolling on, so this has to run before the flag is cleared below.
    if (EnemyPropertysController* properties = enemyPropertyController.Get())
        properties->EnnemyCatched(currentAttacker.Get(), isRolling);
    onEnemyChangeAction.Disconnect();
    isRolling = false;
    // The catcher recycles the creature it completes; one that no catcher lists any more goes back to its
    // spawner here, so that a dead creature never walks on.
    if (Owner()->ActiveSelf() && !Owner()->IsDestroyed()) Recycle();
}

// The skin is switched in every case, but a rolling or caught creature keeps moving and draining,
// so a catch in progress isn't interrupted. For the rest, Walking is requested now and entered
// after enabling.
void EnemyController::DisableEnemy(bool disable) {
    if (SkinController* skin = skinController.Get()) skin->DisableEnemy(disable);
    if (isRolling || isCatched) return;
    EnemyPropertysController* properties = enemyPropertyController.Get();
    engine::SceneObject* canvas = properties ? properties->CanvasObject() : nullptr;
    if (canvas == Owner()) canvas = nullptr;  // never switch the creature itself off
    if (disable) {
        disabled = true;
        ChangeState(EnemyState::Walking);
        if (!fillHealth) ShowHealthBar(false);
        canMove = false;
        SetAnimatorSpeed(0);
        if (canvas) canvas->SetActive(false);
    } else {
        disabled = false;
        canMove = true;
        SetAnimatorSpeed(1);
        if (canvas) canvas->SetActive(true);
    }
}

// The shadow is switched on again so the creature has it at its next spawn. The subscription is
// dropped here too, because a creature can be recycled without passing through EnemyDead.
void EnemyController::Recycle() {
    if (engine::SceneObject* shadow = Shadow.Get()) shadow->SetActive(true);
    onEnemyChangeAction.Disconnect();
    if (Spawner* owner = spawner.Get()) {
        owner->RecycleEnemy(Owner());
        return;
    }
    engine::Log::Error("EnemyController on " + Owner()->Path() +
                       " has no spawner to take it back; it is switched off instead.");
    Owner()->SetActive(false);
}

// Attacks are timed by the animation: the hit or shot happens when the clip raises kAttackEvent,
// not when the Attacking state is entered. Other event names are ignored.
void EnemyController::OnAnimationEvent(std::string_view handlerName) {
    if (handlerName == kAttackEvent) AttackEvent();
}

void EnemyController::AttackEvent() {
    const engine::Vector3 position = GetTransform().Position();
    const engine::Vector3 facing = Horizontal(targetPosition - position);
    if (!facing.IsZero()) GetTransform().SetRotation(engine::Quaternion::LookRotation(facing));

    switch (enemyBehavior) {
        case EnemyBehavior::Ranged: {
            // The shot starts kProjectileLift above the creature, but its direction is taken from
            // the creature's own position, so it flies parallel to the line to the spider.
            // Normalising keeps its speed at projectileSpeed at any distance.
            engine::SceneObject* shot = engine::Engine::Current().Templates().Instantiate(
                projectilePrefab, position + engine::Vector3(0, kProjectileLift, 0), engine::Quaternion::Identity());
            if (!shot) return;
            const auto spider = SpiderPosition();
            if (engine::Rigidbody* body = shot->GetComponent<engine::Rigidbody>(); body && spider)
                body->SetVelocity((*spider - position).Normalized() * projectileSpeed);
            if (Projectile* projectile = shot->GetComponent<Projectile>()) projectile->SetDamage(attackDmg);
            break;
        }
        case EnemyBehavior::Melee:
            if (PlayerStates* player = PlayerStates::Instance()) player->TakeDamage(attackDmg);
            break;
        case EnemyBehavior::Passive: break;
    }
}

const eEnnemy::EnemyPropertys& EnemyController::Record() const { return property_ ? *property_ : NewRecord(); }

// Without a spawner or an available destination the old target stays, so targetPosition is always
// usable by Move.
void EnemyController::TakeWalkDestination() {
    if (Spawner* owner = spawner.Get())
        if (auto destination = owner->GetWalkDestination()) targetPosition = *destination;
}

// escapeMemo_ belongs to this creature and is passed to every request, so the spawner's choice can
// take account of it from one call to the next.
void EnemyController::TakeEscapeDestination(const engine::SceneObject* attacker) {
    Spawner* owner = spawner.Get();
    if (!owner || !attacker) return;
    if (auto destination =
            owner->GetEscapeDestination(GetTransform().Position(), attacker->GetTransform().Position(), &escapeMemo_))
        targetPosition = *destination;
}

// Empty when there is no player; callers then keep their previous target or skip turning and
// aiming.
std::optional<engine::Vector3> EnemyController::SpiderPosition() const {
    if (PlayerStates* player = PlayerStates::Instance()) return player->Owner()->GetTransform().Position();
    return std::nullopt;
}

// Sets all three flags together, so a flag from the previous state can't linger beside the new
// one.
void EnemyController::SetAnimatorFlags(bool running, bool catched, bool attacking) {
    engine::Animator* animator = enemyAnimator.Get();
    if (!animator) return;
    animator->SetBool(kIsRunning, running);
    animator->SetBool(kIsCatched, catched);
    animator->SetBool(kIsAttacking, attacking);
}

void EnemyController::SetAnimatorSpeed(float speed) {
    if (engine::Animator* animator = enemyAnimator.Get()) animator->speed = speed;
}

void EnemyController::ShowWrapping(bool show) {
    if (engine::SceneObject* cover = silkCoverTransform.Get()) cover->SetActive(show);
}

void EnemyController::ResetWrappingFill() {
    if (engine::SkinnedMeshRenderer* cover = silkCoverMesh.Get()) cover->GetMaterial()->SetFloat(kFill, 0);
}

void EnemyController::ShowCatchSilk(bool show) {
    if (engine::SceneObject* silk = catchSilk.Get()) silk->SetActive(show);
}

void EnemyController::PlayRollEffect() {
    if (engine::ParticleSystem* effect = rollEffect.Get()) effect->Play();
}

// DrainHealth moves the effect along the body, so stopping it also restores the starting position
// for the next roll.
void EnemyController::StopRollEffect() {
    engine::ParticleSystem* effect = rollEffect.Get();
    if (!effect) return;
    effect->Stop();
    effect->GetTransform().SetLocalPosition(initRollEffectPos);
}

void EnemyController::ShowHealthBar(bool show) {
    if (EnemyPropertysController* properties = enemyPropertyController.Get()) properties->ShowUI(show);
}

}  // namespace gameplay

/*
 * Scans around a mini-bot on each physics step and turns the result into catches, refusals and
 * releases. OnFixedStep refreshes colliders, offers those tagged as enemies to HandleEnemyEnter,
 * then sends targets missing from the scan through HandleEnemyExit. Catchers coordinate through
 * flags on the creature itself: isCatched marks it as held, and targets tells whether this bot is
 * the holder. The outcome reaches the bot's controller through its goal and currentState, which
 * steer its movement in later frames.
 */
#include "core/bots/mini_bot_catch_range.h"

#include <algorithm>

#include "core/bots/mini_bot_controller.h"
#include "core/bots/mini_bot_properties.h"
#include "core/bots/mini_bot_silk_controller.h"
#include "core/creatures/enemy_controller.h"
#include "core/creatures/enemy_propertys_controller.h"
#include "core/player/catch_range.h"
#include "core/player/catch_sweep.h"
#include "core/world/layers.h"
#include "engine/core/engine.h"
#include "engine/physics/physics_system.h"
#include "engine/render/particle_system.h"

namespace gameplay {

MiniBotProperties* MiniBotCatchRange::Cargo() const { return Owner()->GetComponentInParent<MiniBotProperties>(); }

bool MiniBotCatchRange::Full() const {
    const MiniBotProperties* cargo = Cargo();
    return cargo && cargo->IsMaxCargo();
}

bool MiniBotCatchRange::CanHandleEnemy(const EnemyPropertysController* creature) const {
    const MiniBotProperties* cargo = Cargo();
    if (!cargo) return false;
    // A missing creature or record counts as weight 0. An exact fit is accepted: weight 5 goes
    // into a remaining capacity of 5.
    const float weight = creature && creature->enemyProperty ? static_cast<float>(creature->enemyProperty->cargoWeight) : 0.0f;
    return cargo->GetRemainingCargoCapacity() >= weight;
}

bool MiniBotCatchRange::IsTarget(const engine::SceneObject* creature) const {
    return std::any_of(targets.begin(), targets.end(), [creature](const auto& t) { return t.Get() == creature; });
}

// The null check matters because a list entry may itself hold null, which would then match a null
// argument.
bool MiniBotCatchRange::EnemyInRange(const engine::Collider* collider) const {
    if (!collider) return false;
    return std::any_of(colliders.begin(), colliders.end(), [collider](const auto& c) { return c.Get() == collider; });
}

void MiniBotCatchRange::Forget(const engine::SceneObject* creature) {
    // Empty references are swept out too, so they do not use up places counted against maxTargets.
    std::erase_if(targets, [creature](const auto& t) { return !t || t.Get() == creature; });
}

void MiniBotCatchRange::OnFixedStep() {
    if (!engine::Engine::Current().GetSystem<engine::PhysicsSystem>()) return;
    CatchSweep::Scan(GetTransform().Position(), ScanRadius(), targetLayer, colliders);

    // The loop walks a copy, so a handler that changes colliders cannot invalidate the iteration.
    const std::vector<engine::Ref<engine::Collider>> scan = colliders;
    for (const auto& ref : scan)
        if (engine::Collider* collider = ref.Get(); collider && collider->CompareTag(Tags::Enemy))
            HandleEnemyEnter(collider->Owner());

    // Runs after the enter loop, against the same fresh scan, so a creature caught in this step is
    // not released in it.
    CatchSweep::ReleaseMissing(targets, colliders, [this](engine::SceneObject* target) { HandleEnemyExit(target); });
}

void MiniBotCatchRange::HandleEnemyEnter(engine::SceneObject* creature) {
    if (!creature) return;
    EnemyController* controller = creature->GetComponent<EnemyController>();
    if (!controller || !controller->HasRecord() || controller->isDead) return;
    // A creature that stays in the sphere comes here again on each step, so this check keeps a
    // held target from being caught twice.
    if (IsTarget(creature) || controller->isRolling || controller->isCatched) return;
    if (const CatchRange* spider = CatchRange::Instance(); spider && spider->IsTarget(creature)) return;

    MiniBotController* bot = Owner()->GetComponentInParent<MiniBotController>();
    // One creature too heavy for the space left sends the bot to deposit, even with some cargo
    // free: 3 left against weight 5 is enough. The creature is left as it was.
    if (!CanHandleEnemy(controller->enemyPropertyController.Get())) {
        if (bot) bot->currentState = MinibotState::GoingToDeposite;
        return;
    }
    engine::SceneObject* botObject = bot ? bot->Owner() : Owner();
    controller->currentAttacker = botObject;
    controller->DisableEnemy(false);

    if (static_cast<int>(targets.size()) < maxTargets && !Full()) {
        controller->rollOnCatch = true;
        // Set now although the state changes kCatchDelay later, so that other bots making the
        // checks above leave the creature alone in between.
        controller->isCatched = true;
        targets.emplace_back(creature);
        if (EnemyPropertysController* properties = controller->enemyPropertyController.Get()) properties->ShowUI(true);
        if (auto* silk = botObject->GetComponent<MiniBotSilkController>()) {
            engine::ParticleSystem* effect = controller->rollEffect.Get();
            silk->DeploySilkToTarget(creature->GetTransform(), effect ? effect->GetTransform() : creature->GetTransform());
        }
        controller->extraSilkCoef = 1;
        if (const MiniBotProperties* cargo = Cargo(); cargo && cargo->property)
            controller->catchingSpeed = cargo->property->catchingSpeed;
        if (bot) {
            bot->SetGoal(creature->GetTransform().Position());
            bot->currentState = MinibotState::Attacking;
        }
        controller->StartDelayedChangeState(eEnnemy::EnemyState::Catched, kCatchDelay);
        return;
    }
    // Reached when the targets are at maxTargets or the cargo is full. Just the full cargo drops
    // the held creatures; with a full target list they stay and the newcomer alone reacts.
    if (Full() && !targets.empty()) ReleaseAll();
    CatchSweep::React(*controller, kReactionSeconds);
}

void MiniBotCatchRange::HandleEnemyExit(engine::SceneObject* creature) {
    if (!creature || !creature->ActiveInHierarchy()) return;
    EnemyController* controller = creature->GetComponent<EnemyController>();
    if (!controller) return;
    // Read before Forget removes the creature. A creature that is neither a target nor caught
    // still goes on to the escape below.
    const bool mine = IsTarget(creature);
    // A creature another catcher holds is none of this bot's business.
    if (!mine && controller->isCatched) return;
    controller->rollOnCatch = false;
    controller->isCatched = false;
    controller->StartEscapeThenWalk(kReactionSeconds);
    if (mine) {
        if (auto* silk = Owner()->GetComponentInParent<MiniBotSilkController>()) silk->CancelDeploy(creature->GetTransform());
        Forget(creature);
    }
}

void MiniBotCatchRange::ReleaseAll() {
    for (const auto& ref : CatchSweep::Held(colliders, targets)) HandleEnemyExit(ref.Get());
    // Removes what HandleEnemyExit leaves behind, such as an inactive creature, for which it
    // returns early.
    targets.clear();
    if (auto* silk = Owner()->GetComponentInParent<MiniBotSilkController>()) silk->CancelAllSilks();
}

}  // namespace gameplay

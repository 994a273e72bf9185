/*
 * Turns one sphere scan per physics step into catches and releases. OnFixedStep first settles the
 * ring, then offers each enemy collider to HandleEnemyEnter, and releases last: all targets when
 * the cargo is full, then those missing from the scan. Take and HandleEnemyExit are counterparts:
 * one sets the caught flags, the silk and the list entry that the other undoes. The radius and the
 * target and thread limits come from upgrades, read at start and again when one of their levels
 * changes.
 */
#include "core/player/catch_range.h"

#include <algorithm>
#include <cmath>

#include "core/design/bm_data.h"
#include "core/design/player_data.h"
#include "core/design/upgrade_level_subscription.h"
#include "core/flow/game_manager.h"
#include "core/creatures/enemy_controller.h"
#include "core/creatures/enemy_propertys_controller.h"
#include "core/flow/interface_feedback.h"
#include "core/world/layers.h"
#include "core/player/catch_sweep.h"
#include "core/player/player_states.h"
#include "core/player/roll_range.h"
#include "core/player/silk_controller.h"
#include "engine/animation/animator.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"
#include "engine/core/engine.h"
#include "engine/render/particle_system.h"
#include "library/halvex_tools.h"

namespace gameplay {

namespace {

// The upgrade's value at its live level; false (with an error) when the data lacks it.
bool PlayerUpgradeValue(std::shared_ptr<UpgradeProperty> PlayerUpgradeData::*field, std::string_view name,
                        float& value) {
    // Each failure leaves value untouched, so a caller can test the result and keep its current
    // setting. A missing game manager is passed over without a log entry.
    GameManager* game = GameManager::InstanceOrNull();
    if (!game) return false;
    const auto data = game->GetPlayerData();
    if (!data || !(data->playerData.*field)) {
        engine::Log::Error("CatchRange: the player data has no " + std::string(name) + " upgrade; keeping the value.");
        return false;
    }
    value = (data->playerData.*field)->currentValue();
    return true;
}

}  // namespace

void CatchRange::OnWake() {
    studio::UniqueInstance<CatchRange>::Register(*this);
    upgradeLevels_ = SubscribeToUpgradeLevels(*this, &CatchRange::OnUpgradeLevelChanged);
}

void CatchRange::OnUpgradeLevelChanged(const UpgradeProperty& changed) {
    GameManager* game = GameManager::InstanceOrNull();
    const auto playerData = game ? game->GetPlayerData() : nullptr;
    if (!playerData) return;
    const PlayerUpgradeData& player = playerData->playerData;
    const auto bmData = game->GetBMData();
    // The radius combines two upgrades from different data sets, so a level change in either one
    // has to recompute it.
    if (SharesLevelWithAny(changed, {player.catchingRadius.get(), bmData ? bmData->bmUpgradeData.farTentacles.get() : nullptr}))
        ChangeRange();
    if (SharesLevelWithAny(changed, {player.catchingTentacles.get()})) ChangeMaxTarget();
    if (SharesLevelWithAny(changed, {player.groupAttack.get()})) ChangeSilkParts();
}

void CatchRange::OnStart() {
    ChangeRange();
    ChangeMaxTarget();
    ChangeSilkParts();
}

void CatchRange::ChangeRange() {
    float radius = 0;
    // A true result also proves that the game manager exists, which lets the following line use it
    // without a check of its own.
    if (!PlayerUpgradeValue(&PlayerUpgradeData::catchingRadius, "catchingRadius", radius)) return;
    if (auto bm = GameManager::InstanceOrNull()->GetBMData(); bm && bm->bmUpgradeData.farTentacles) {
        const float farTentacles = bm->GetCurrentValue(*bm->bmUpgradeData.farTentacles);
        // The bonus is a percentage: a radius of 10 with a value of 20 becomes 10 * 1.2 = 12.
        if (farTentacles > 0) radius *= 1.0f + farTentacles / 100.0f;
    }
    catchRange = radius;
}

void CatchRange::ChangeMaxTarget() {
    float value = 0;
    if (PlayerUpgradeValue(&PlayerUpgradeData::catchingTentacles, "catchingTentacles", value))
        maxTargets = static_cast<int>(std::trunc(value));
}

void CatchRange::ChangeSilkParts() {
    float value = 0;
    if (PlayerUpgradeValue(&PlayerUpgradeData::groupAttack, "groupAttack", value))
        maxParts = static_cast<int>(std::trunc(value));
}

bool CatchRange::CargoFull() const {
    const PlayerStates* player = PlayerStates::Instance();
    // Without a player the cargo counts as not full, so catching goes on as if there were room.
    return player && player->IsMaxCargo();
}

float CatchRange::CargoWeightOf(const EnemyController& creature) {
    if (const EnemyPropertysController* properties = creature.enemyPropertyController.Get())
        if (properties->enemyProperty) return static_cast<float>(properties->enemyProperty->cargoWeight);
    return static_cast<float>(creature.cargoWeight);
}

bool CatchRange::CanHandleEnemy(const EnemyPropertysController* creature) const {
    const PlayerStates* player = PlayerStates::Instance();
    if (!player) return true;
    // A creature without a record counts as weight 0. Equality fits: 5 free units take a weight of
    // 5 but not one of 6.
    const float weight = creature && creature->enemyProperty ? static_cast<float>(creature->enemyProperty->cargoWeight) : 0.0f;
    return player->GetRemainingCargoCapacity() >= weight;
}

bool CatchRange::IsTarget(const engine::SceneObject* creature) const {
    return std::any_of(targets.begin(), targets.end(), [creature](const auto& t) { return t.Get() == creature; });
}

bool CatchRange::EnemyInRange(const engine::Collider* collider) const {
    if (!collider) return false;
    return std::any_of(colliders.begin(), colliders.end(), [collider](const auto& c) { return c.Get() == collider; });
}

void CatchRange::OnFixedStep() {
    // Without a physics world there is nothing to scan, and the targets and the latest scan stay as they are.
    if (!engine::Engine::Current().GetSystem<engine::PhysicsSystem>()) return;
    CatchSweep::Scan(GetTransform().Position(), ScanRadius(), targetLayer, colliders);

    if (colliders.empty() && isRangeVisible) ShowHideRange(false);
    // The ring reacts to colliders of any tag on the scanned layers. A full cargo keeps it from
    // appearing but does not hide one already shown.
    if (!colliders.empty() && !isRangeVisible && !CargoFull()) ShowHideRange(true);

    // The handlers call into other components, so the loop walks a copy that a change to colliders
    // cannot invalidate.
    const std::vector<engine::Ref<engine::Collider>> scan = colliders;
    for (const auto& ref : scan) {
        engine::Collider* collider = ref.Get();
        if (!collider || !collider->CompareTag(Tags::Enemy)) continue;
        // Checked anew for each collider, so a change during the loop takes effect at once.
        if (!CargoFull()) {
            HandleEnemyEnter(collider->Owner());
        } else {
            InterfaceFeedback::Current().ShowToastIfFree(Toast::CargoFull);
        }
    }
    // A cargo that filled up while targets remain lets them all go.
    if (CargoFull() && !targets.empty()) ReleaseAll();

    CatchSweep::ReleaseMissing(targets, colliders, [this](engine::SceneObject* target) { HandleEnemyExit(target); });
}

void CatchRange::HandleEnemyEnter(engine::SceneObject* creature) {
    if (!creature) return;
    EnemyController* controller = creature->GetComponent<EnemyController>();
    if (!controller || !controller->HasRecord()) return;
    // A creature with several colliders comes here once per collider; the target check keeps it
    // from being taken twice.
    if (IsTarget(creature) || controller->isRolling) return;

    // Weight turns a creature away here only while no target is held; otherwise the free places
    // below decide.
    if (!CanHandleEnemy(controller->enemyPropertyController.Get()) && targets.empty()) {
        InterfaceFeedback::Current().ShowToastIfFree(Toast::NoSpace);
        return;
    }
    controller->DisableEnemy(false);
    // Already caught, possibly by another catcher, whose mark in currentAttacker must not be
    // overwritten.
    if (controller->isCatched) return;
    // Set even when the creature is not taken below; ReleaseAll goes by this mark to tell which
    // creatures are its own.
    controller->currentAttacker = Owner();

    // With maxTargets 2 and two targets held, a third creature falls through to the reaction.
    if (static_cast<int>(targets.size()) < maxTargets && !CargoFull()) {
        Take(*creature, *controller);
        return;
    }
    if (CargoFull() && !targets.empty()) ReleaseAll();
    CatchSweep::React(*controller, kReactionSeconds);
}

// The flags and the list entry are set at once although the Catched state follows after a delay;
// the next physics step would otherwise take the same creature again.
void CatchRange::Take(engine::SceneObject& creature, EnemyController& controller) {
    controller.rollOnCatch = true;
    controller.isCatched = true;
    targets.emplace_back(&creature);
    if (EnemyPropertysController* properties = controller.enemyPropertyController.Get()) properties->ShowUI(true);
    if (SilkController* silk = SilkController::Instance()) {
        engine::ParticleSystem* effect = controller.rollEffect.Get();
        // The thread ends at the roll effect when the creature has one, else at the creature
        // itself.
        engine::Transform& end = effect ? effect->GetTransform() : creature.GetTransform();
        silk->DeploySilkToTarget(creature.GetTransform(), end);
        silk->DeployExtraSilkPartsToTarget(creature.GetTransform(), end, maxParts);
        // Counts the extra threads plus the main one: 2 extra threads and an extraPartCoef of 0.5
        // give 1.5.
        controller.extraSilkCoef = silk->extraPartCoef * static_cast<float>(maxParts + 1);
        controller.catchingSpeed = silk->catchingSpeed;
    }
    controller.StartDelayedChangeState(eEnnemy::EnemyState::Catched, kCatchDelay);
}

void CatchRange::HandleEnemyExit(engine::SceneObject* creature) {
    if (!creature || !creature->ActiveInHierarchy()) return;
    EnemyController* controller = creature->GetComponent<EnemyController>();
    if (!controller) return;
    controller->rollOnCatch = false;
    controller->isCatched = false;
    controller->StartEscapeThenWalk(kReactionSeconds);
    // ReleaseAll also passes creatures that were marked but not taken; these have no list entry or
    // thread to undo.
    if (IsTarget(creature)) {
        if (SilkController* silk = SilkController::Instance()) silk->CancelDeploy(creature->GetTransform());
        // This shrinks targets, so a caller walking that list must walk a copy.
        std::erase_if(targets, [creature](const auto& t) { return t.Get() == creature; });
    }
    if (SilkController* silk = SilkController::Instance())
        if (engine::Animator* animator = silk->animator.Get()) animator->SetBool(SilkController::kIsShooting, false);
}

void CatchRange::ReleaseEnemy(engine::SceneObject* creature) {
    if (creature) HandleEnemyExit(creature);
}

void CatchRange::ReleaseAll() {
    // The creatures of the latest scan and the targets; only those this range holds are let go, so that a
    // creature caught by a mini-bot or merely walking by is left alone.
    for (const auto& ref : CatchSweep::Held(colliders, targets)) {
        engine::SceneObject* creature = ref.Get();
        if (!creature) continue;
        const EnemyController* controller = creature->GetComponent<EnemyController>();
        if (!controller || controller->currentAttacker.Get() != Owner()) continue;
        HandleEnemyExit(creature);
    }
    // Drops entries that HandleEnemyExit left behind, such as creatures that are gone or inactive.
    targets.clear();
    if (SilkController* silk = SilkController::Instance()) silk->CancelAllSilks();
    if (RollRange* roll = RollRange::Instance()) roll->CancelRolling();
}

void CatchRange::ShowHideRange(bool show) {
    // A request refused during a tween is not queued; OnFixedStep asks again in a later step if it
    // still applies.
    if (isChanging || show == isRangeVisible) return;
    engine::SceneObject* ring = rangeSprite.Get();
    if (!ring) {
        // With nothing to animate the flag follows at once, which stops the repeated requests.
        isRangeVisible = show;
        return;
    }
    isChanging = true;
    const uint64_t serial = ++ringSerial_;
    // A range of 10 with a coefficient of 1 scales the ring to 10 * 0.48 = 4.8.
    const float scale = show ? rangeCoef * catchRange * kRingScaleFactor : kRingHiddenScale;
    // The tween may end after this component is gone, so the callback resolves a reference first
    // instead of using a bare this.
    engine::Ref<CatchRange> self(this);
    studio::HalvexTools::Scale(ring->GetTransform(), {scale, scale, scale}, kRingScaleSeconds, 0, {}, [self, serial, show] {
        CatchRange* range = self.Get();
        if (!range || range->ringSerial_ != serial) return;
        range->isChanging = false;
        range->isRangeVisible = show;
    });
    // The fade is shorter than the scaling and has no callback; the scale tween alone settles the
    // state.
    studio::HalvexTools::OpacityImageUI(ring->GetTransform(), show ? kRingOpacity : 0.0f, kRingFadeSeconds);
}

}  // namespace gameplay

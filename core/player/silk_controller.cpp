/*
 * Connects the thread and cocoon handling of the base class to the rest of the spider. A catch
 * starts in DeploySilkToTarget and ends in CancelDeploy or FinishCovering; the cocoons it leaves
 * behind go out through RemoveAllCargo, RemoveCargoCover or DestroyAllCargo. Each of these changes
 * the inherited maps and lists first or alongside the catch range, the close roll and the cargo,
 * then adjusts the pose and ring to what is left. The catching speed is separate from that path:
 * it is computed at the start and again when one of its upgrades changes level.
 */
#include "core/player/silk_controller.h"

#include <algorithm>

#include "core/design/upgrade_level_subscription.h"
#include "core/flow/game_manager.h"
#include "core/player/catch_range.h"
#include "core/creatures/enemy_controller.h"
#include "core/player/player_states.h"
#include "core/player/roll_range.h"
#include "core/player/silk.h"
#include "core/player/stock_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/storage/preferences.h"
#include "engine/text/number_format.h"
#include "core/ads/ads_manager.h"

namespace gameplay {

namespace {

void Forget(std::vector<engine::Ref<engine::SceneObject>>& list, const engine::SceneObject* object) {
    std::erase_if(list, [object](const auto& o) { return o.Get() == object; });
}

// Passes null through, which RecycleSilk ignores, so callers need not check whether a thread still
// exists.
engine::SceneObject* ObjectOf(Silk* silk) { return silk ? silk->Owner() : nullptr; }

}  // namespace

void SilkController::OnWake() {
    studio::UniqueInstance<SilkController>::Register(*this);
    upgradeLevels_ = SubscribeToUpgradeLevels(*this, &SilkController::OnUpgradeLevelChanged);
}

void SilkController::OnUpgradeLevelChanged(const UpgradeProperty& changed) {
    GameManager* game = GameManager::InstanceOrNull();
    if (!game) return;
    const auto playerData = game->GetPlayerData();
    const auto bmData = game->GetBMData();
    if (SharesLevelWithAny(changed, {playerData ? playerData->playerData.catchingSpeed.get() : nullptr,
                                     bmData ? bmData->bmUpgradeData.strongThread.get() : nullptr}))
        ChangeCatchingSpeed();
}

void SilkController::OnStart() { ChangeCatchingSpeed(); }

void SilkController::ChangeCatchingSpeed() {
    GameManager* game = GameManager::InstanceOrNull();
    if (!game) return;
    const auto playerData = game->GetPlayerData();
    const auto bmData = game->GetBMData();
    // Without the upgrade the last computed speed stays in force instead of dropping to zero.
    if (!playerData || !playerData->playerData.catchingSpeed) {
        engine::Log::Error("SilkController: the player data has no catching-speed upgrade; the catching speed stays " +
                           engine::NumberFormat::Format(catchingSpeed) + ".");
        return;
    }
    // Example: an upgrade value of 20 gives 2, a strong-thread value of 1.5 makes it 3.5, a
    // power-up factor of 2 makes it 7, and a card of 50 makes it 10.5. The strong-thread value is
    // added before the factors, so both of them scale it too.
    float speed = playerData->playerData.catchingSpeed->currentValue() / 10.0f;
    if (bmData && bmData->bmUpgradeData.strongThread) {
        const float strongThread = bmData->GetCurrentValue(*bmData->bmUpgradeData.strongThread);
        if (strongThread > 0) speed += strongThread;
    }
    engine::Log::Info("catchingSpeed1:" + engine::NumberFormat::Format(speed));
    // The factor and the card are read only here, so a change to either reaches catchingSpeed when
    // this method next runs.
    speed *= AdsManager::PowerUps().powerUpDamage;
    const int32_t card = engine::Preferences::Current().GetInt(kDamageCardKey, 0);
    if (card != 0) speed *= 1.0f + static_cast<float>(card) / 100.0f;
    catchingSpeed = speed;
    engine::Log::Info("catchingSpeed2:" + engine::NumberFormat::Format(speed));
}

// --- threads toward creatures --------------------------------------------------------------------------------

void SilkController::SetShooting(bool shooting) {
    if (engine::Animator* a = animator.Get()) a->SetBool(kIsShooting, shooting);
}

void SilkController::DeploySilkToTarget(engine::Transform& target, engine::Transform& effectPos) {
    if (engine::Animator* a = animator.Get()) {
        a->SetBool(kIsShooting, true);
        a->SetTrigger(kShoot);
    }
    // The target is the key under which the thread is later found and withdrawn, while effectPos
    // is the point the thread is drawn to. The two false flags select the main kind of thread.
    RequestSilk(target, SilkResolution, growSpeed, *this, effectPos, false, false);
}

void SilkController::CancelDeploy(engine::Transform& target) {
    WithdrawThreads(&target.Owner());
    CatchRange* range = CatchRange::Instance();
    // The target list is read here, not changed. A caller that still lists the cancelled creature
    // leaves the ring and the pose as they are.
    if (range && !range->targets.empty()) return;
    if (range) range->ShowHideRange(false);
    const RollRange* roll = RollRange::Instance();
    // A creature in the close roll keeps the shooting pose even when the catch range has nothing
    // left.
    if (!roll || !roll->Target) SetShooting(false);
}

void SilkController::CancelAllSilks() {
    RetractAllThreads();
    SetShooting(false);
    if (CatchRange* range = CatchRange::Instance()) range->ShowHideRange(false);
    engine::Log::Info("CancelAllSilk");
}

// --- finished catches and cocoons ----------------------------------------------------------------------------

void SilkController::FinishCovering(engine::Transform& target) {
    engine::SceneObject* creature = &target.Owner();
    // The position is taken before the creature is recycled below. The result is ignored: when no
    // cocoon can be hung, the catch is still completed.
    HangCover(target.Position());

    CatchRange* range = CatchRange::Instance();
    // The creature leaves the list before the emptiness check further down; otherwise the last
    // catch would keep the shooting pose on.
    if (range) Forget(range->targets, creature);
    WithdrawThreads(creature);

    EnemyController* enemy = creature->GetComponent<EnemyController>();
    if (enemy) enemy->Recycle();
    // Another creature may be the one rolled; its roll goes on.
    if (RollRange* roll = RollRange::Instance(); roll && enemy && roll->Target.Get() == enemy) roll->StopRotation();

    if (!range || range->targets.empty()) SetShooting(false);
    const PlayerStates* player = PlayerStates::Instance();
    if (range && player && player->IsMaxCargo()) range->ShowHideRange(false);
}

void SilkController::DestroyAllCargo() {
    RecycleAllCargoSilks();
    if (PlayerStates* player = PlayerStates::Instance()) player->DropCargo();
    // This also stops deliveries under way and takes back the cocoons in flight.
    RecycleAllCovers();
}

void SilkController::RemoveCargoCover() {
    if (cargoCovers.empty()) return;
    engine::SceneObject* cover = cargoCovers.back().Get();
    // HangCover appends, so the last entry is the newest. It is removed before the null check, so
    // a reference to a destroyed cocoon is dropped too.
    cargoCovers.pop_back();
    if (!cover) return;
    if (Silk* thread = CargoSilkOf(cover->GetTransform())) {
        // RecycleSilk does not touch the map, so the entry is erased here; left in, it would keep
        // pointing at a pooled thread.
        std::erase_if(cargoSilkDictionary, [cover](const SilkEntry& e) { return e.target.Get() == cover; });
        RecycleSilk(ObjectOf(thread), false, true);
    }
    RecycleCargoCover(cover);
}

// --- delivery ------------------------------------------------------------------------------------------------

void SilkController::RemoveAllCargo(std::vector<engine::Transform*> target, BaseBodys* baseBody) {
    // This only starts the arcs. The cargo is emptied and the stock paid at once, without waiting
    // for the cocoons to land.
    DeliverCovers(target, baseBody);
    if (PlayerStates* player = PlayerStates::Instance()) player->DropCargo();
    if (StockManager* stock = StockManager::InstanceOrNull()) stock->GainAllStock();
}

// --- spinneret -----------------------------------------------------------------------------------------------

void SilkController::ChangeSilkSpawner(engine::Transform& spawner) {
    // Only the threads of hanging cocoons are moved. Threads toward creatures keep their start,
    // and later ones begin at the spinneret stored below.
    for (const SilkEntry& entry : cargoSilkDictionary)
        if (Silk* silk = entry.silk.Get()) {
            silk->SetSpawnPos(&spawner);
            silk->GetTransform().SetParent(&spawner, true);
        }
    silkSpawner = &spawner.Owner();
}

}  // namespace gameplay

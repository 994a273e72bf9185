/*
 * Ties the bot's walking state and cargo to the thread and cocoon work inherited from SilkWeaver.
 * A catch ends in FinishCovering, which picks the next state and clears the creature away;
 * unloading or dropping the cargo then removes the cocoons.
 */
#include "core/bots/mini_bot_silk_controller.h"

#include "core/bots/mini_bot_catch_range.h"
#include "core/bots/mini_bot_controller.h"
#include "core/bots/mini_bot_properties.h"
#include "core/creatures/enemy_controller.h"

namespace gameplay {

void MiniBotSilkController::DeploySilkToTarget(engine::Transform& target, engine::Transform& effectPos) {
    RequestSilk(target, SilkResolution, growSpeed, *this, effectPos, false, false);
}

void MiniBotSilkController::FinishCovering(engine::Transform& target) {
    engine::SceneObject* creature = &target.Owner();
    if (MiniBotController* bot = GetComponent<MiniBotController>()) {
        const MiniBotProperties* cargo = GetComponent<MiniBotProperties>();
        // A bot without a cargo component never counts as full and goes on hunting.
        bot->currentState = cargo && cargo->IsMaxCargo() ? MinibotState::GoingToDeposite : MinibotState::Following;
    }
    CreatCover();
    // The creature leaves the targets and loses its threads before Recycle, so neither still holds
    // it once it is recycled.
    if (MiniBotCatchRange* range = Owner()->GetComponentInChildren<MiniBotCatchRange>()) range->Forget(creature);
    WithdrawThreads(creature);
    if (EnemyController* enemy = creature->GetComponent<EnemyController>()) enemy->Recycle();
}

void MiniBotSilkController::CreatCover() { HangCover(GetTransform().Position()); }

void MiniBotSilkController::RemoveAllCargo(std::vector<engine::Transform*> target, BaseBodys* baseBody) {
    DeliverCovers(target, baseBody);
    // Attacking is kept, so unloading does not break off a catch in progress.
    if (MiniBotController* bot = GetComponent<MiniBotController>(); bot && bot->currentState != MinibotState::Attacking)
        bot->currentState = MinibotState::Following;
}

void MiniBotSilkController::DestroyAllCargo() {
    RecycleAllCargoSilks();
    if (MiniBotProperties* cargo = GetComponent<MiniBotProperties>()) cargo->DropCargo();
    RecycleAllCovers();
}

// Recounts from the threads themselves instead of adjusting by one, so the three counters cannot
// drift. The first flag selects extra threads, the second cargo threads.
void MiniBotSilkController::ThreadsMoved() {
    deployedSilksCount = DeployedCount(false, false);
    deployedExtraSilksCount = DeployedCount(true, false);
    deployedCargoSilkscount = DeployedCount(false, true);
}

}  // namespace gameplay

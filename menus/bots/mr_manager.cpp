/*
 * Fetches both mini-bot assets from the game manager at start; without one, the fields stay
 * unchanged.
 */
#include "menus/bots/mr_manager.h"

#include "core/flow/game_manager.h"

namespace gameplay {

void MRManager::OnStart() {
    if (GameManager* game = GameManager::InstanceOrNull()) {
        miniBotCatcherData = game->GetMiniBotCatcherData();
        miniBotDeliverData = game->GetMiniBotDeliverData();
    }
}

}  // namespace gameplay

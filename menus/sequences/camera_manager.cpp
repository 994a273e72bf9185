/*
 * Derives the steering zoom from the move-speed level, leaving zoomCoeffSpeed as it was when the
 * game or its player data is missing.
 */
#include "menus/sequences/camera_manager.h"

#include "core/flow/game_manager.h"

namespace gameplay {

void CameraManager::LoadZoomCoeffSpeed() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    const auto playerData = game->GetPlayerData();
    if (!playerData || !playerData->playerData.moveSpeed) return;
    zoomCoeffSpeed = -5.0f - static_cast<float>(playerData->playerData.moveSpeed->CurrentLevel() / 5);
}

}  // namespace gameplay

/*
 * Compares the spider's height with the allowed band on each fixed step and moves the spider to
 * the respawn position when it is outside.
 */
#include "core/world/fall_guard.h"

#include <string>

#include "core/flow/game_manager.h"
#include "core/player/new_spider_controller.h"
#include "core/player/player_states.h"
#include "engine/log/log.h"
#include "engine/math/vector3.h"

namespace gameplay {

void FallGuard::OnFixedStep() {
    PlayerStates* player = PlayerStates::Instance();
    if (!player) return;
    engine::Transform& spider = player->GetTransform();
    const float height = spider.Position().y;
    // Both bounds count as inside. With the defaults, -30 stays and -30.5 is put back.
    if (height >= fallHeight && height <= escapeHeight) return;
    GameManager* game = GameManager::InstanceOrNull();
    const engine::Vector3 respawn = game ? game->GetRespawnPosition() : engine::Vector3(0, 0, 0);
    engine::Log::Warning("FallGuard: the spider left the level at " + std::to_string(spider.Position().x) +
                         ", " + std::to_string(spider.Position().z) + " (height " + std::to_string(height) + "); it is put back at the respawn position.");
    spider.SetPosition(respawn);
    // Without this the speed gathered in the fall would carry on after the move.
    if (NewSpiderController* controller = NewSpiderController::Instance()) controller->gravityVelo = engine::Vector3(0, 0, 0);
}

}  // namespace gameplay

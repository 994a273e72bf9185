#include "core/world/fall_guard.h"

#include <gtest/gtest.h>

#include "core/flow/game_manager.h"
#include "core/player/player_states.h"
#include "engine/core/scene_object.h"
#include "tests/support/economy_scene.h"

using namespace gameplay;
using engine::Vector3;

namespace {

class FallGuardScene : public economytest::EconomyScene {};

TEST_F(FallGuardScene, ASpiderBelowTheLevelIsPutBackAtTheRespawnPositionAndOneAboveIsLeftAlone) {
    PlayerStates* player = nullptr;
    Managers m = BuildManagers([&] {
        engine::SceneObject* spider = engine::SceneObject::Create("Player");
        player = spider->AddComponent<PlayerStates>();
        engine::SceneObject::Create("Level")->AddComponent<FallGuard>()->fallHeight = -25;
    });
    const Vector3 respawn = m.game->GetRespawnPosition();
    player->GetTransform().SetPosition({3, -24, 7});
    Frames(3);
    EXPECT_EQ(player->GetTransform().Position(), Vector3(3, -24, 7));
    player->GetTransform().SetPosition({3, -26, 7});
    Frames(3);
    EXPECT_EQ(player->GetTransform().Position(), respawn);
}

}  // namespace

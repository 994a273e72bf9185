/*
 * Checks that a spider whose height leaves the range between fallHeight and escapeHeight is put
 * back at the game manager's respawn position, and that one inside the range is left where it is.
 * A single spider is moved to each side of both limits in turn, with a few frames run after each
 * move so the guard can act.
 */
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

TEST_F(FallGuardScene, ASpiderOutsideTheLevelsHeightsIsPutBackAtTheRespawnPosition) {
    PlayerStates* player = nullptr;
    Managers m = BuildManagers([&] {
        engine::SceneObject* spider = engine::SceneObject::Create("Player");
        player = spider->AddComponent<PlayerStates>();
        auto* guard = engine::SceneObject::Create("Level")->AddComponent<FallGuard>();
        // The allowed heights run from -25 to 6.5: the probes at -24 and 6.4 must stay, those at
        // -26 and 7.2 must be sent back.
        guard->fallHeight = -25;
        guard->escapeHeight = 6.5f;
    });
    // The position is asked of the game manager, which exists only once BuildManagers has
    // returned.
    const Vector3 respawn = m.game->GetRespawnPosition();
    player->GetTransform().SetPosition({3, -24, 7});
    Frames(3);
    EXPECT_EQ(player->GetTransform().Position(), Vector3(3, -24, 7));
    player->GetTransform().SetPosition({3, -26, 7});
    Frames(3);
    EXPECT_EQ(player->GetTransform().Position(), respawn);
    player->GetTransform().SetPosition({3, 6.4f, 7});  // on the roof's underside
    Frames(3);
    EXPECT_EQ(player->GetTransform().Position(), Vector3(3, 6.4f, 7));
    player->GetTransform().SetPosition({3, 7.2f, 7});  // on top of the roof
    Frames(3);
    EXPECT_EQ(player->GetTransform().Position(), respawn);
}

}  // namespace

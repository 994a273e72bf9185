// The spider's death on the shipped default level, in the app's runtime with the autopilot on: the death chain
// plays, the spider comes back at the respawn position with full health, the death keys are written, the pack
// offer comes at the second death, and the autopilot plays on.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/creatures/enemy_controller.h"
#include "core/flow/game_manager.h"
#include "core/player/player_states.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_query.h"
#include "engine/ui/text.h"
#include "menus/interface/ui_manager.h"
#include "core/sequences/camera_manager.h"
#include "core/sequences/sequence_manager.h"
#include "tests/support/main_scene_play.h"

namespace game {
namespace {

using gameplay::CameraManager;
using gameplay::EnemyController;
using gameplay::PlayerStates;

class DeathPlay : public testsupport::MainScenePlay {
protected:
    // A creature of the level turned into a biter whose bites kill.
    void BittenToDeath(PlayerStates& states) {
        EnemyController* biter = engine::FindObjectOfType<EnemyController>();
        ASSERT_NE(biter, nullptr);
        biter->enemyBehavior = gameplay::eEnnemy::EnemyBehavior::Melee;
        biter->attackDmg = 40;
        for (int i = 0; i < 100 && !states.dead; ++i) biter->OnAnimationEvent(EnemyController::kAttackEvent);
        ASSERT_TRUE(states.dead);
    }
    static bool Visible(const char* path) {
        const engine::SceneObject* object = engine::FindObject(path);
        return object && object->ActiveInHierarchy();
    }
};

TEST_F(DeathPlay, TheDeathChainPlaysThenTheSpiderRespawnsWithFullHealthAndTheDeathKeysAreWritten) {
    ASSERT_TRUE(RunUntil([] { return PlayerStates::Instance() != nullptr; }, 1));
    PlayerStates& states = *PlayerStates::Instance();
    CameraManager& rig = *CameraManager::Instance();
    const engine::Vector3 respawn = gameplay::GameManager::Instance()->GetRespawnPosition();
    // Out hunting, away from the respawn position.
    ASSERT_TRUE(RunUntil([&] { return engine::Vector3::Distance(states.GetTransform().Position(), respawn) > 4; }, 30));

    BittenToDeath(states);
    EXPECT_EQ(rig.Target.Get(), states.Owner());
    EXPECT_TRUE(Visible("HUD/SequencerPanel"));
    EXPECT_EQ(engine::FindObject("HUD/SequencerPanel/Caption")->GetComponent<engine::Text>()->GetText(), "You died!");
    EXPECT_FALSE(Visible("HUD/Currencies"));

    ASSERT_TRUE(RunUntil([&] { return !states.dead; }, 10));
    EXPECT_EQ(states.currentHealth, states.maxHealth);
    EXPECT_LT(engine::Vector3::Distance(states.GetTransform().Position(), respawn), 1.0f);
    EXPECT_TRUE(Visible("HUD/Currencies"));
    ASSERT_TRUE(RunUntil([&] { return Prefs().HasKey("firstDeath"); }, 2));
    EXPECT_EQ(Prefs().GetInt("deathNumber"), 1);
    // The camera comes back to the spider, and the autopilot takes the spider out again.
    ASSERT_TRUE(RunUntil([&] { return rig.IsCameraOnTarget(1) && Visible("HUD/Stock"); }, 10));
    EXPECT_TRUE(RunUntil([&] { return engine::Vector3::Distance(states.GetTransform().Position(), respawn) > 4; }, 30));

    // The second death brings the forced pack offer.
    const int64_t offers = gameplay::UIManager::Instance()->PackPopUps().Count();
    BittenToDeath(states);
    ASSERT_TRUE(RunUntil([&] { return !states.dead && Prefs().GetInt("deathNumber") == 2; }, 12));
    EXPECT_GT(gameplay::UIManager::Instance()->PackPopUps().Count(), offers);
}

}  // namespace
}  // namespace game

// The autopilot on the default level presses a sequence's continue button once it has read the caption, so a
// tutorial step that waits for the button ends and the play goes on; a pack offer pushed at it is closed.
#include <gtest/gtest.h>

#include "core/player/player_states.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_query.h"
#include "engine/ui/button.h"
#include "menus/interface/ui_manager.h"
#include "core/sequences/tutorial_manager.h"
#include "core/shop/iap_manager.h"
#include "tests/support/main_scene_play.h"

namespace game {
namespace {

using gameplay::PlayerStates;
using gameplay::TutorialManager;

class AutopilotContinuePlay : public testsupport::MainScenePlay {};

TEST_F(AutopilotContinuePlay, ATutorialStepWaitingForItsButtonIsPressedOnAndThePlayGoesOn) {
    ASSERT_TRUE(RunUntil([] { return PlayerStates::Instance() != nullptr; }, 1));
    int finished = 0;
    ASSERT_TRUE(TutorialManager::Instance()->PlayTutorialStep("MainBase", [&] { ++finished; }));
    const engine::SceneObject* button = engine::FindObject("HUD/SequencerPanel/ContinueButton");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(RunUntil([&] { return button->ActiveInHierarchy(); }, 5));
    Frames(10);  // still reading
    EXPECT_EQ(finished, 0);
    ASSERT_TRUE(RunUntil([&] { return Prefs().HasKey("Tutorial_MainBase"); }, 5));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(button->ActiveInHierarchy());

    // Back to the hunt: the spider leaves the base.
    const engine::Vector3 start = PlayerStates::Instance()->GetTransform().Position();
    EXPECT_TRUE(RunUntil(
        [&] { return engine::Vector3::Distance(PlayerStates::Instance()->GetTransform().Position(), start) > 4; }, 30));
}

TEST_F(AutopilotContinuePlay, APushedPackOfferIsClosedOnceRead) {
    ASSERT_TRUE(RunUntil([] { return PlayerStates::Instance() != nullptr; }, 1));
    gameplay::UIManager::Instance()->ShowPopUpIAP_Pack(gameplay::IAPManager::IAP_Type::starterPack, [] {});
    const engine::SceneObject* popup = engine::FindObject("PackCanvas/PopUpIAP_Pack");
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->ActiveInHierarchy());
    Frames(10);
    EXPECT_TRUE(popup->ActiveInHierarchy());
    EXPECT_TRUE(RunUntil([&] { return !popup->ActiveInHierarchy(); }, 3));
}

}  // namespace
}  // namespace game

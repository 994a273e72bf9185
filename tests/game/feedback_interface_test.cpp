/*
 * Starts the game's runtime on the main scene, presses interface buttons by path and checks what
 * they leave in the preferences, the audio listener, the settings panel and the toast. The fixture
 * builds the runtime before the test, and Click puts a child's name under the settings path. The
 * steps form one sequence: later checks rely on the state that earlier presses left, and Frames
 * moves time on between them.
 */
#include "game/feedback_interface.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/audio/audio_listener.h"
#include "engine/core/scene_query.h"
#include "engine/ui/button.h"
#include "engine/ui/click_dispatcher.h"
#include "engine/ui/rect_transform.h"
#include "game/game_scenes.h"
#include "game/runtime.h"
#include "menus/interface/notification_manager.h"
#include "menus/interface/tog_settings.h"
#include "tests/support/game_fixture.h"

namespace game {
namespace {

constexpr const char* kSettings = "HUD/PlayScreen/Settings";

class FeedbackInterface : public testsupport::GameFixture {
protected:
    void SetUp() override {
        RuntimeOptions options;
        options.contentRoot = std::filesystem::path(SILK_CONTENT_DIR);
        options.firstScene = kMainSceneIndex;
        runtime_ = BuildRuntime(Eng(), std::move(options));
    }
    static bool Click(const std::string& child) {
        return engine::ClickDispatcher::Click(std::string(kSettings) + "/" + child);
    }
    std::unique_ptr<Runtime> runtime_;
};

TEST_F(FeedbackInterface, TheSettingsPanelOpensWithThePlayScreenAndItsTogglesAnswerClicks) {
    EXPECT_FALSE(Click("VibrationToggle"));  // the play screen waits its delay
    // Converts seconds to frames at 60 a second. The cast drops a fraction, which the two extra
    // frames make up for.
    Frames(static_cast<int>(kPlayScreenDelay * 60) + 2);

    ASSERT_TRUE(Click("VibrationToggle"));
    // The default of -1 matches neither state, so a key that was not written fails too.
    EXPECT_EQ(Prefs().GetInt("_HapticsOn", -1), 0);
    ASSERT_TRUE(Click("VolumeToggle"));
    EXPECT_EQ(Prefs().GetInt("Vol", -1), 1);
    EXPECT_EQ(engine::AudioListener::Volume(), 0.0f);

    auto* settings = engine::FindObject(kSettings)->GetComponent<gameplay::TogSettings>();
    // Read before the first press, so that the closing animation can be checked against the
    // starting height.
    const float closed = settings->Panel->SizeDelta().y;
    ASSERT_TRUE(Click("SettingsButton"));
    EXPECT_FALSE(Click("SettingsButton"));  // not while the panel moves
    Frames(static_cast<int>(settings->duration * 60) + 2);
    EXPECT_TRUE(settings->isOpen);
    EXPECT_EQ(settings->Panel->SizeDelta().y, settings->targetSizePanel.y);
    ASSERT_TRUE(Click("SettingsButton"));
    Frames(static_cast<int>(settings->duration * 60) + 2);
    EXPECT_FALSE(settings->isOpen);
    EXPECT_EQ(settings->Panel->SizeDelta().y, closed);

    gameplay::NotificationManager::Instance()->ShowNoticationCargoFull();
    EXPECT_TRUE(engine::FindObject("HUD/Toast")->ActiveSelf());
}

}  // namespace
}  // namespace game

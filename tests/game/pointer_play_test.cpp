// The shipped default level played with the pointer alone, in the app's runtime without the autopilot: presses
// and releases at the screen places the interface gives its objects (their "screenRect"), as a person with a
// mouse or a finger plays.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/economy/resources_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_query.h"
#include "engine/input/input_system.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_geometry.h"
#include "game/autopilot_consent.h"
#include "game/menu_interface.h"
#include "game/game_scenes.h"
#include "game/runtime.h"
#include "tests/support/game_fixture.h"

using namespace gameplay;

namespace game {
namespace {

constexpr std::string_view kVibration = "HUD/PlayScreen/Settings/VibrationToggle";
constexpr std::string_view kLevelKey = "UpgradeProperty_PlayerUpgrade_Cargo Capacity_CurrentLevel";

// The app's start: the boot scene (the kit and its consent popup), then the main scene.
class PointerPlay : public testsupport::GameFixture {
protected:
    PointerPlay() {
        RuntimeOptions options;
        options.contentRoot = std::filesystem::path(SILK_CONTENT_DIR);
        options.firstScene = kBootSceneIndex;
        runtime_ = BuildRuntime(Eng(), std::move(options));
    }

    template <typename Done>
    bool RunUntil(Done done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    // The centre of `path`'s rectangle on screen; none when it is not shown.
    static std::optional<engine::Vector2> CentreOf(std::string_view path) {
        const engine::SceneObject* object = engine::FindObject(path);
        if (!object) return std::nullopt;
        const std::optional<engine::Rect> rect = engine::UiGeometry::ScreenRect(*object);
        if (!rect) return std::nullopt;
        return rect->Center();
    }
    // A press and a release at the centre of `path`, a frame each, then a few frames for what it opens.
    void Tap(std::string_view path) {
        const std::optional<engine::Vector2> at = CentreOf(path);
        ASSERT_TRUE(at) << path << " is not on screen";
        engine::InputSystem& input = *engine::InputSystem::Find();
        // The pointer reports screen pixels from the bottom-left corner.
        input.PressPointer({at->x, static_cast<float>(engine::Screen::Current().height) - at->y});
        Frames(1);
        input.ReleasePointer();
        Frames(10);
    }
    bool Shown(std::string_view path) const { return engine::FindObject(path) != nullptr; }

    std::unique_ptr<Runtime> runtime_;
};

TEST_F(PointerPlay, AMouseClickAtAButtonsPlaceDoesWhatTheTimelineClickOfItsPathDoes) {
    ASSERT_TRUE(RunUntil([&] { return Shown(AutopilotConsent::kAcceptButton); }, 10));
    Tap(AutopilotConsent::kAcceptButton);
    EXPECT_FALSE(Shown(AutopilotConsent::kAcceptButton));
    ASSERT_TRUE(RunUntil([&] { return Shown(kVibration); }, 5));
    Tap(kVibration);
    EXPECT_EQ(Prefs().GetInt("_HapticsOn", -1), 0);
    // The same toggle by its path, as a timeline's click: the same door, the state flips back.
    engine::InputSystem::Find()->QueueClick(std::string(kVibration));
    Frames(2);
    EXPECT_EQ(Prefs().GetInt("_HapticsOn", -1), 1);
}

TEST_F(PointerPlay, MouseClicksAloneOpenTheUpgradeMenuAndBuyARow) {
    ASSERT_TRUE(RunUntil([&] { return Shown(AutopilotConsent::kAcceptButton); }, 10));
    Tap(AutopilotConsent::kAcceptButton);
    ResourcesManager::Instance()->SetAmount(ResourceType::Meat, 100);
    ASSERT_TRUE(RunUntil([&] { return Shown("HUD/UpgradeButton"); }, 5));
    Tap("HUD/UpgradeButton");
    ASSERT_TRUE(Shown(MenuInterface::kUpgradeMenuPath)) << "the HUD's upgrade button opens the menu";
    Tap("HUD/ShopButton");
    EXPECT_FALSE(Shown("ShopCanvas/IAPMenu")) << "the shop's button lies behind the open menu";
    const std::string row = std::string(MenuInterface::kUpgradeRowsPath) + "/CargoCapacity";
    Tap(row + "/Button");
    EXPECT_EQ(Prefs().GetInt(kLevelKey, 0), 2);
    EXPECT_DOUBLE_EQ(ResourcesManager::Instance()->AvailableAmount(ResourceType::Meat), 80);
    Tap(MenuInterface::kUpgradeClosePath);
    EXPECT_FALSE(Shown(MenuInterface::kUpgradeMenuPath));
}

}  // namespace
}  // namespace game

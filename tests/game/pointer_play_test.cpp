// The shipped default level played with the pointer alone, in the app's runtime without the autopilot: presses
// and releases at the screen places the interface gives its objects (their "screenRect"), as a person with a
// mouse or a finger plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/creatures/enemy_controller.h"
#include "core/economy/resources_manager.h"
#include "core/player/player_states.h"
#include "engine/ui/pointer_router.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_query.h"
#include "engine/input/input_system.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_geometry.h"
#include "game/autopilot_consent.h"
#include "game/autopilot_route.h"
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

// A new player's first session by pointer alone: the consent popup answered, the spider steered by dragging (the test
// looks at the scene as a player looks at the screen, to know where to drag), a catch delivered at the base, and
// an upgrade bought in the menu opened from the HUD.
TEST_F(PointerPlay, ANewPlayerAnswersTheConsentSteersByDragDeliversAndBuysAnUpgradeWithClicksAlone) {
    ASSERT_TRUE(RunUntil([&] { return Shown(AutopilotConsent::kAcceptButton); }, 10));
    Tap(AutopilotConsent::kAcceptButton);
    ASSERT_TRUE(RunUntil([&] { return PlayerStates::Instance() && ResourcesManager::Instance(); }, 5));
    PlayerStates* states = PlayerStates::Instance();
    states->maxCargo = 1;  // one catch and home
    ResourcesManager* resources = ResourcesManager::Instance();
    const double meatBefore = resources->AvailableAmount(ResourceType::Meat);

    engine::InputSystem& input = *engine::InputSystem::Find();
    const engine::Screen& screen = engine::Screen::Current();
    // The press point: the middle of the screen, where no control is.
    const engine::Vector2 centre{screen.width * 0.5f, screen.height * 0.5f};
    const float radius = static_cast<float>(std::min(screen.width, screen.height)) * 0.1f;
    ASSERT_FALSE(engine::PointerRouter::StartsOnInterface(centre));
    bool held = false;
    const auto steer = [&](engine::Vector3 goal) {
        const engine::Vector3 from = states->GetTransform().Position();
        const engine::Vector3 to = AutopilotRoute::NextPoint(from, goal);  // round the walls, as a player walks
        engine::Vector2 way{to.x - from.x, to.z - from.z};
        if (engine::Vector2(goal.x - from.x, goal.z - from.z).Magnitude() < 1.5f) way = {0, 0};
        if (way.Magnitude() < 1.5f) {
            if (held) input.ReleasePointer();
            held = false;
            return;
        }
        if (!held) input.PressPointer(centre);
        held = true;
        input.MovePointer(centre + way.Normalized() * radius);
    };
    const bool delivered = RunUntil(
        [&] {
            if (resources->AvailableAmount(ResourceType::Meat) > meatBefore) return true;
            if (Shown("HUD/SequencerPanel/ContinueButton")) {  // a tutorial caption waits for its button
                if (held) input.ReleasePointer();
                held = false;
                Tap("HUD/SequencerPanel/ContinueButton");
                return false;
            }
            if (Shown("HUD/CancelRolling")) {  // a catch being rolled: hands off until it is in the cargo
                if (held) input.ReleasePointer();
                held = false;
                return false;
            }
            engine::Vector3 target{0, 0, 0};  // the base
            if (!states->IsMaxCargo()) {
                float nearest = 1e9f;
                for (const EnemyController* creature : engine::FindObjectsOfType<EnemyController>()) {
                    const engine::Vector3 at = creature->GetTransform().Position();
                    const float d = (at - states->GetTransform().Position()).Magnitude();
                    if (d < nearest) nearest = d, target = at;
                }
            }
            steer(target);
            return false;
        },
        90);
    if (held) input.ReleasePointer();
    ASSERT_TRUE(delivered) << "no delivery by drag";
    Frames(30);

    resources->SetAmount(ResourceType::Meat, std::max(resources->AvailableAmount(ResourceType::Meat), 20.0));
    Tap("HUD/UpgradeButton");
    ASSERT_TRUE(Shown(MenuInterface::kUpgradeMenuPath));
    Tap(std::string(MenuInterface::kUpgradeRowsPath) + "/CargoCapacity/Button");
    EXPECT_EQ(Prefs().GetInt(kLevelKey, 0), 2);
}

}  // namespace
}  // namespace game

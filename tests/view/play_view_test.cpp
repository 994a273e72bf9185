// The shipped game drawn in the offscreen window: the camera's follow seen on screen, and the window's mouse
// steering the spider as a joystick timeline does.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_query.h"
#include "engine/input/input_system.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/services/offline_services.h"
#include "game/game_scenes.h"
#include "game/runtime.h"
#include "tests/support/temp_folder.h"
#include "tests/view/offscreen_window.h"
#include "view/game_view.h"

namespace {

using engine::Vector3;
using viewtest::kHeight;
using viewtest::kWidth;

constexpr double kStep = 1.0 / 60.0;
constexpr engine::Color kClassicSkin{0.22f, 0.20f, 0.24f, 1.0f};

// The default level on a fresh engine and data folder, on a screen the window's size.
class Game {
public:
    explicit Game(std::optional<std::string> timeline) : engine_(std::make_unique<engine::Engine>()) {
        // Each game draws the same chances, as each run of the app does.
        engine::Random::Default().Seed(engine::Random::kDefaultSeed);
        engine_->Storage().SetFolder(temp_.Path());
        engine::InstallOfflineServices(*engine_);
        engine::Screen::Current().SetResolution(kWidth, kHeight);
        game::RuntimeOptions options;
        options.contentRoot = SILK_CONTENT_DIR;
        options.firstScene = game::kMainSceneIndex;
        if (timeline) options.timeline = engine::InputTimeline::Load(*timeline);
        runtime_ = game::BuildRuntime(*engine_, std::move(options));
    }
    engine::Engine& Eng() { return *engine_; }
    engine::InputSystem& Input() { return runtime_->Input(); }
    void Frame() { engine_->RunFrame(kStep); }
    Vector3 SpiderAt() const { return engine::FindWithTag("Player")->GetTransform().Position(); }
    Vector3 BodyAt() const { return engine::FindObject("Spider/Skins/Classic/Body")->GetTransform().Position(); }

private:
    testsupport::TempFolder temp_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<game::Runtime> runtime_;
};

class PlayView : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(viewtest::Window(), nullptr); }
};

TEST_F(PlayView, TheCameraFollowKeepsTheWalkingSpiderAtOneScreenPlace) {
    Game game(R"([{"t": 2, "joystick": [0.6, 0.8]}])");
    view::GameView view;
    std::optional<Vector3> firstSpider;
    std::optional<Vector3> firstPlace;
    for (int frame = 1; frame <= 60 * 7; ++frame) {
        game.Frame();
        if (frame < 60 * 4 || frame % 30 != 0) continue;
        view.Draw(game.Eng(), kWidth, kHeight);
        const view::RgbaImage image = view.Capture(kWidth, kHeight);
        const Vector3 place = engine::Camera::Main()->WorldToScreenPoint(game.BodyAt());
        const viewtest::Pixel pixel = image.At(static_cast<int>(place.x), kHeight - 1 - static_cast<int>(place.y));
        EXPECT_TRUE(viewtest::ShowsColor(pixel, kClassicSkin)) << "frame " << frame << ": " << viewtest::Describe(pixel);
        if (!firstPlace) {
            firstPlace = place;
            firstSpider = game.SpiderAt();
            continue;
        }
        // The rig eases after the spider and zooms with its speed: a few pixels either way.
        EXPECT_NEAR(place.x, firstPlace->x, 12.0f) << "frame " << frame;
        EXPECT_NEAR(place.y, firstPlace->y, 12.0f) << "frame " << frame;
    }
    ASSERT_TRUE(firstSpider);
    // Where the spider stood at first has moved far across the screen.
    const Vector3 left = engine::Camera::Main()->WorldToScreenPoint(*firstSpider);
    EXPECT_GT((engine::Vector2(left.x, left.y) - engine::Vector2(firstPlace->x, firstPlace->y)).Magnitude(), 40.0f);
}

TEST_F(PlayView, ADragInTheWindowMovesTheSpiderAsTheSameJoystickTimelineDoes) {
    constexpr int kFrames = 60 * 5;
    constexpr double kPushAt = 2.0;
    Vector3 byTimeline;
    Vector3 start;
    {
        Game game(R"([{"t": 2, "joystick": [0, 1]}])");
        start = game.SpiderAt();
        for (int i = 0; i < kFrames; ++i) game.Frame();
        byTimeline = game.SpiderAt();
    }
    Vector3 byDrag;
    {
        Game game(std::nullopt);
        view::SdlWindow& window = *viewtest::Window();
        window.DescribeScreen(engine::Screen::Current());
        window.Poll(nullptr, engine::Screen::Current());  // nothing left over from other tests
        bool pushed = false;
        for (int i = 0; i < kFrames; ++i) {
            if (!pushed && game.Eng().Time().unscaledTime + kStep >= kPushAt - 1e-6) {
                // Pressed in the lower half, dragged up by the joystick's radius (a tenth of 180 pixels).
                SDL_Event press{};
                press.type = SDL_MOUSEBUTTONDOWN;
                press.button.button = SDL_BUTTON_LEFT;
                press.button.x = 90;
                press.button.y = 250;
                SDL_PushEvent(&press);
                SDL_Event drag{};
                drag.type = SDL_MOUSEMOTION;
                drag.motion.x = 90;
                drag.motion.y = 250 - 18;
                SDL_PushEvent(&drag);
                window.Poll(&game.Input(), engine::Screen::Current());
                pushed = true;
            }
            game.Frame();
        }
        byDrag = game.SpiderAt();
    }
    EXPECT_GT((byTimeline - start).Magnitude(), 2.0f) << "the spider walked";
    EXPECT_NEAR(byDrag.x, byTimeline.x, 1e-3f);
    EXPECT_NEAR(byDrag.y, byTimeline.y, 1e-3f);
    EXPECT_NEAR(byDrag.z, byTimeline.z, 1e-3f);
}

}  // namespace

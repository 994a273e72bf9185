/*
 * Feeds key events through SDL's own queue into the shared offscreen window and checks what
 * reaches the engine. Poll turns the events into input for the InputSystem and into quit or
 * screenshot requests; a frame then runs before the keys and the stick are read. The window
 * outlives a single test, so the queue is drained before new events are pushed.
 */
#include "view/sdl_window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/input/joystick.h"
#include "engine/render/graphics_device.h"
#include "engine/render/screen.h"
#include "tests/view/offscreen_window.h"

namespace {

TEST(SdlWindow, TellsTheEngineItsSizeAndWhatDrawsIt) {
    view::SdlWindow* window = viewtest::Window();
    ASSERT_NE(window, nullptr);
    engine::Screen screen;
    window->DescribeScreen(screen);
    EXPECT_EQ(screen.width, viewtest::kWidth);
    EXPECT_EQ(screen.height, viewtest::kHeight);
    EXPECT_EQ(screen.safeArea.width, static_cast<float>(viewtest::kWidth));
    EXPECT_EQ(screen.orientation, engine::ScreenOrientation::Portrait);
    engine::GraphicsDevice device;
    window->DescribeDevice(device);
    EXPECT_FALSE(device.name.empty());
}

// Sets just the event type and the key symbol; scancode, modifiers and repeat stay zero, so these
// events suit code that reads keysym.sym.
void PushKey(SDL_Keycode key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

TEST(SdlWindow, HandsKeysToTheEngineLetsDirectionKeysPushTheStickAndAsksForQuitsAndScreenshots) {
    view::SdlWindow* window = viewtest::Window();
    ASSERT_NE(window, nullptr);
    engine::Engine engine;
    auto& input = engine.AddSystem(std::make_unique<engine::InputSystem>());
    auto* stick = engine::SceneObject::Create("Joystick")->AddComponent<engine::Joystick>();
    engine::Screen& screen = engine.Services().Get<engine::Screen>();
    window->Poll(nullptr, screen);  // nothing left over from other tests

    PushKey(SDLK_w, true);
    PushKey(SDLK_LEFT, true);
    PushKey(SDLK_F12, true);
    view::SdlWindow::Requests requests = window->Poll(&input, screen);
    EXPECT_TRUE(requests.screenshot);
    EXPECT_FALSE(requests.quit);
    engine.RunFrame(1.0 / 60.0);
    EXPECT_TRUE(engine::Input::GetKey(engine::KeyCode::W));
    EXPECT_TRUE(engine::Input::GetKey(engine::KeyCode::LeftArrow));
    // W is (0, 1) and Left is (-1, 0). Their sum (-1, 1) is 1.414 long, and scaled to length one
    // it gives -0.7071 and 0.7071.
    EXPECT_NEAR(stick->RawAxes().x, -0.7071f, 1e-3f);
    EXPECT_NEAR(stick->RawAxes().y, 0.7071f, 1e-3f);

    PushKey(SDLK_w, false);
    PushKey(SDLK_LEFT, false);
    PushKey(SDLK_ESCAPE, true);
    // F12 was never released, yet the screenshot request must not come back: it belongs to the
    // Poll that saw the key go down.
    requests = window->Poll(&input, screen);
    EXPECT_TRUE(requests.quit);
    EXPECT_FALSE(requests.screenshot);
    engine.RunFrame(1.0 / 60.0);
    EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::W));
    EXPECT_EQ(stick->RawAxes(), engine::Vector2(0, 0));
}

}  // namespace

// The pointer as the on-screen joystick: live presses and drags, a timeline's pointer events, and the window's
// direction keys, all on a 1080 x 1920 screen (the joystick's radius of 0.1 is 108 pixels).
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/input/input_system.h"
#include "engine/input/joystick.h"
#include "engine/render/screen.h"

namespace {

using engine::Vector2;

class JoystickDragTest : public ::testing::Test {
protected:
    JoystickDragTest() : input_(engine_.AddSystem(std::make_unique<engine::InputSystem>())) {
        stick_ = engine::SceneObject::Create("Joystick")->AddComponent<engine::Joystick>();
    }
    void Frame() { engine_.RunFrame(0.1); }
    void ExpectAxes(Vector2 expected) {
        EXPECT_NEAR(stick_->RawAxes().x, expected.x, 1e-4f);
        EXPECT_NEAR(stick_->RawAxes().y, expected.y, 1e-4f);
    }

    engine::Engine engine_;
    engine::InputSystem& input_;
    engine::Joystick* stick_ = nullptr;
};

TEST_F(JoystickDragTest, APressOutsideTheControlsCentresTheStickAndTheDragPushesItUntilLifted) {
    input_.PressPointer({500, 800});
    Frame();
    ExpectAxes({0, 0});
    input_.MovePointer({500 + 54, 800});  // half the radius to the right
    Frame();
    ExpectAxes({0.5f, 0});
    input_.MovePointer({500, 800 + 500});  // far up: kept on the unit circle
    Frame();
    ExpectAxes({0, 1});
    input_.ReleasePointer();
    Frame();
    ExpectAxes({0, 0});
    EXPECT_EQ(stick_->PointerResets(), 1u);
    // A drag's radius follows the screen: on a 540 x 960 window, 54 pixels push all the way.
    engine::Screen::Current().SetResolution(540, 960);
    input_.PressPointer({100, 100});
    input_.MovePointer({100, 100 - 54});
    Frame();
    ExpectAxes({0, -1});
}

TEST_F(JoystickDragTest, APressOnAControlLeavesTheStickAloneUntilItEnds) {
    input_.SetPressStartsOnControl([](Vector2 point) { return point.y < 200; });
    stick_->SetAxes(0.3f, 0.0f);
    input_.PressPointer({500, 100});
    input_.MovePointer({900, 900});
    Frame();
    ExpectAxes({0.3f, 0});
    input_.ReleasePointer();
    Frame();
    ExpectAxes({0.3f, 0});
    EXPECT_EQ(stick_->PointerResets(), 0u);
    // The next press outside the controls is the stick's again.
    input_.PressPointer({500, 800});
    input_.MovePointer({500 - 108, 800});
    Frame();
    ExpectAxes({-1, 0});
}

TEST_F(JoystickDragTest, AStickResetByTheGameEndsTheDragUntilTheNextPress) {
    input_.PressPointer({500, 800});
    input_.MovePointer({500, 800 + 108});
    Frame();
    ExpectAxes({0, 1});
    stick_->ResetPointer();  // a sequence takes the stick back
    input_.MovePointer({500, 800 + 54});
    Frame();
    ExpectAxes({0, 0});
    input_.ReleasePointer();
    input_.PressPointer({300, 300});
    input_.MovePointer({300 + 54, 300});
    Frame();
    ExpectAxes({0.5f, 0});
}

TEST_F(JoystickDragTest, ATimelinesPointerGlidesBetweenItsEventsFromTheTopLeftCorner) {
    // Pressed at (540, 1000) from the top-left, dragged 108 pixels up over a second, lifted a second later.
    input_.Play(engine::InputTimeline::Load(R"([
        {"t": 0, "pointer": [540, 1000], "down": true},
        {"t": 1, "pointer": [540, 892], "down": true},
        {"t": 2, "pointer": [540, 892], "down": false}
    ])"));
    Frame();  // t = 0.1
    EXPECT_NEAR(input_.Pointer().Position().y, 1920.0f - (1000.0f - 10.8f), 1e-3f);
    ExpectAxes({0, 0.1f});
    for (int i = 0; i < 4; ++i) Frame();  // t = 0.5
    ExpectAxes({0, 0.5f});
    for (int i = 0; i < 6; ++i) Frame();  // t = 1.1
    ExpectAxes({0, 1});
    EXPECT_TRUE(input_.Pointer().Held());
    for (int i = 0; i < 10; ++i) Frame();  // t = 2.1
    EXPECT_FALSE(input_.Pointer().Held());
    ExpectAxes({0, 0});
}

TEST_F(JoystickDragTest, DirectionKeysPushTheStickOnlyWhenTheirDirectionChanges) {
    input_.PushStickFromKeys({1, 1});
    Frame();
    ExpectAxes({0.70710678f, 0.70710678f});
    // Another input moves the stick; held keys do not fight it.
    stick_->SetAxes(0, -0.5f);
    Frame();
    ExpectAxes({0, -0.5f});
    input_.PushStickFromKeys({0, 0});
    Frame();
    ExpectAxes({0, 0});
}

}  // namespace

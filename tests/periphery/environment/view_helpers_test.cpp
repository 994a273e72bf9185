/*
 * Each test assembles a small scene inside Build, with components wired through their public
 * fields, then lets frames pass and reads back label texts, transforms, rectangles or active
 * flags. The fixture owns no scene of its own; it adds an input system to the engine, and the
 * tests steer that system by moving the pointer between frames. Expected values follow from the
 * number of frames and their length, so changing a frame count or a position means working the
 * figures out again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/input/joystick.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_system.h"
#include "engine/render/camera.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "core/props/destroy.h"
#include "periphery/environment/drag_and_drop.h"
#include "periphery/environment/dynamic_vertical_layout.h"
#include "periphery/environment/framerate_controller.h"
#include "periphery/environment/lock_rotation.h"
#include "periphery/environment/look_at_camera.h"
#include "periphery/environment/move_with_mouse.h"
#include "tests/support/game_fixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

class ViewHelpers : public testsupport::GameFixture {
protected:
    // The base fixture is constructed first, so Eng() is usable here. The reference is bound to
    // the registered system, and moving the pointer through it is what the components see on the
    // next frame.
    ViewHelpers() : input(Eng().AddSystem(std::make_unique<engine::InputSystem>())) {}
    static void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
        EXPECT_NEAR(actual.z, expected.z, tolerance);
    }
    // Call it from inside a Build callback, as both users do. The billboard test passes no camera
    // to its component, while the pointer test assigns the returned one to cameraRef.
    static engine::Camera* AddCamera(const Vector3& position, const Vector3& euler = {0, 0, 0}) {
        SceneObject* object = SceneObject::Create("Camera");
        object->SetTag("MainCamera");
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetEulerAngles(euler);
        return object->AddComponent<engine::Camera>();
    }
    engine::InputSystem& input;
};

TEST_F(ViewHelpers, TheFrameRateLabelShowsTheMeanRateAndKeepsCountingWhileTheGameIsPaused) {
    gameplay::FramerateController* fps = nullptr;
    Build([&] {
        fps = SceneObject::Create("Fps")->AddComponent<gameplay::FramerateController>();
        fps->frameRateText = SceneObject::Create("Rate")->AddComponent<engine::Text>();
        fps->screenRefreshRatio = SceneObject::Create("Refresh")->AddComponent<engine::Text>();
        fps->showFps = true;
        fps->updateInterval = 0.5f;
    });
    // The default frame is a sixtieth of a second, so 40 frames make about 0.67 s, enough to
    // complete one interval of 0.5 s and write the label.
    Frames(40);
    EXPECT_EQ(fps->screenRefreshRatio->GetText(), "ScreenRefreshRateRatio: 60");
    EXPECT_EQ(fps->frameRateText->GetText(), "Fps: 60.00");

    // With the scale at zero, scaled time stands still. The label can only reach the new rate if
    // the component measures unscaled time.
    engine::Time::SetTimeScale(0);
    // Sixty frames of a thirtieth are 2 s, or four intervals, so an interval that mixes both frame
    // lengths is over before the check.
    Frames(60, 1.0 / 30.0);
    EXPECT_EQ(fps->frameRateText->GetText(), "Fps: 30.00");
}

TEST_F(ViewHelpers, LabelsHoldAFixedRotationOrFaceTheCameraAndGrowWithTheJoystick) {
    gameplay::LockRotation* locked = nullptr;
    gameplay::LookAtCamera* billboard = nullptr;
    engine::Camera* camera = nullptr;
    engine::Joystick* stick = nullptr;
    Build([&] {
        camera = AddCamera({0, 10, -10}, {30, 45, 0});
        stick = SceneObject::Create("Joystick")->AddComponent<engine::Joystick>();
        SceneObject* turning = SceneObject::Create("Turning");
        turning->GetTransform().SetEulerAngles({0, 70, 0});
        // The parent is yawed by 70 degrees to tell a world rotation from a local one: a local 180
        // would leave the label facing 250 degrees, not straight back.
        locked = SceneObject::Create("Locked", turning)->AddComponent<gameplay::LockRotation>();
        locked->rotaionToLock = {0, 180, 0};
        billboard = SceneObject::Create("Billboard")->AddComponent<gameplay::LookAtCamera>();
        billboard->changeScaleWithZoom = true;
        billboard->coef = 2;
    });
    stick->SetAxes(0, 1);
    // The scale approaches its goal over time, so ten seconds of frames are given and the
    // comparison allows 0.02.
    Frames(600);
    ExpectNear(locked->GetTransform().Forward(), Vector3::Back());
    // The billboard copies the camera's direction instead of aiming at its position. Comparing Up
    // as well rules out a roll around that direction.
    ExpectNear(billboard->GetTransform().Forward(), camera->GetTransform().Forward());
    ExpectNear(billboard->GetTransform().Up(), camera->GetTransform().Up());
    EXPECT_NEAR(billboard->GetTransform().LocalScale().x, 2.0f, 0.02f);
    // A centred stick brings the scale back to 1, so the growth to coef at full deflection is not
    // kept.
    stick->SetAxes(0, 0);
    Frames(600);
    EXPECT_NEAR(billboard->GetTransform().LocalScale().x, 1.0f, 0.02f);
}

TEST_F(ViewHelpers, DraggingKeepsTheGrabOffsetUntilReleased) {
    gameplay::DragAndDrop* drag = nullptr;
    SceneObject* card = nullptr;
    std::string calls;
    Build([&] {
        card = SceneObject::Create("Card");
        card->GetTransform().SetPosition({90, 80, 0});
        drag = card->AddComponent<gameplay::DragAndDrop>();
        drag->dragTarget = card;
        drag->OnDragDown = [&] { calls += "down "; };
        drag->OnDragUp = [&] { calls += "up "; };
    });
    // The grab offset is card minus pointer: (90, 80) - (100, 100) = (-10, -20). With the pointer
    // at (200, 300) the card therefore belongs at (190, 280).
    input.MovePointer({100, 100});
    Frames(1);
    drag->OnPointerDown();
    input.MovePointer({200, 300});
    Frames(1);
    EXPECT_EQ(card->GetTransform().Position(), Vector3(190, 280, 0));
    drag->OnPointerUp();
    // The pointer moves away after the release; a drag still in progress would pull the card along
    // in this frame.
    input.MovePointer({0, 0});
    Frames(1);
    EXPECT_EQ(card->GetTransform().Position(), Vector3(190, 280, 0));

    // The forced variant takes the offset from the caller. The pointer rests at (0, 0), so the
    // card goes to (0 - 5, 0 - 5), and the 7 given as z does not reach its depth.
    drag->OnForcePointerDown({5, 5, 7});
    Frames(1);
    EXPECT_EQ(card->GetTransform().Position(), Vector3(-5, -5, 0));
    // No frame runs before the calls are compared, so the release callback has to fire inside this
    // call.
    drag->OnForcePointerUp();
    EXPECT_EQ(calls, "down up down up ");
}

TEST_F(ViewHelpers, AnObjectFollowsThePointerAboveTheScreenLimitAtTheDepthOfAReferenceLayer) {
    Eng().AddSystem(std::make_unique<engine::PhysicsSystem>());
    gameplay::MoveWithMouse* follower = nullptr;
    SceneObject* companion = nullptr;
    Build([&] {
        engine::Camera* camera = AddCamera({0, 0, -10});
        SceneObject* wall = SceneObject::Create("Wall");
        wall->SetLayer(9);
        wall->GetTransform().SetPosition({0, 0, 5});
        // The box is 1 thick around z = 5, so its face towards the camera lies at 4.5, which is
        // the depth expected below. Its width and height of 100 keep it behind the pointer.
        wall->AddComponent<engine::BoxCollider>()->SetSize({100, 100, 1});
        companion = SceneObject::Create("Shadow");
        follower = SceneObject::Create("Follower")->AddComponent<gameplay::MoveWithMouse>();
        follower->cameraRef = camera;
        // A very high speed lets the follower arrive within the few frames run, so the position
        // can be compared with its final value.
        follower->speedMove = 1000;
        follower->offset = {0, 1, 0};
        follower->screenLimit = 0.25f;
        follower->hideIfOffLimit = true;
        follower->objectToHide = companion;
        follower->overrideTargetZ = true;
        follower->overrideTargetZValue = wall;
        // Starting away from the expected point means the later position check cannot pass without
        // a move.
        follower->GetTransform().SetPosition({5, 5, 0});
    });
    input.MovePointer({540, 960});  // the middle of the screen
    Frames(2);
    EXPECT_FLOAT_EQ(follower->overrideZValue, 4.5f);
    EXPECT_TRUE(follower->isInScreenLimit);
    EXPECT_TRUE(companion->ActiveSelf());
    // The middle of the screen maps to x = 0 and y = 0 for this camera, and the offset then adds 1
    // to y.
    ExpectNear(follower->GetTransform().Position(), {0, 1, 4.5f});

    // The limit of 0.25 is a share of the screen height: 100 / 1920 is about 0.05, so following
    // stops and the companion is hidden.
    input.MovePointer({540, 100});  // below a quarter of the height
    Frames(1);
    EXPECT_FALSE(follower->isInScreenLimit);
    EXPECT_FALSE(companion->ActiveSelf());
    ExpectNear(follower->GetTransform().Position(), {0, 1, 4.5f});
    // InstantMove ignores the limit and jumps to the pointer at once, which is why the object
    // drops although no frame has run.
    follower->InstantMove();
    EXPECT_LT(follower->GetTransform().Position().y, -5.0f);
}

TEST_F(ViewHelpers, ASelfDestroyingObjectGoesAfterItsDelay) {
    SceneObject* spark = nullptr;
    Build([&] {
        spark = SceneObject::Create("Spark");
        spark->AddComponent<gameplay::Destroy>()->delay = 0.5f;
    });
    // The reference turns false once its object is destroyed; the raw pointer could not be asked
    // that afterwards.
    engine::Ref<SceneObject> ref(spark);
    // 25 frames are about 0.42 s, short of the delay of 0.5 s; the ten that follow bring the total
    // to about 0.58 s.
    Frames(25);
    EXPECT_TRUE(ref);
    Frames(10);
    EXPECT_FALSE(ref);
}

TEST_F(ViewHelpers, AVerticalLayoutGrowsDownWithItsChildrenAndKeepsItsHeightWhenTheyAreShort) {
    gameplay::DynamicVerticalLayout* layout = nullptr;
    engine::RectTransform* rect = nullptr;
    Build([&] {
        SceneObject* list = SceneObject::Create("List");
        list->GetTransform().SetPosition({0, 500, 0});
        rect = list->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({300, 200});
        list->AddComponent<engine::LayoutGroup>()->SetPadding({0, 0, 10, 10});
        for (float height : {50.0f, 30.0f}) {
            auto* child = SceneObject::Create("Row", list)->AddComponent<engine::RectTransform>();
            child->SetSizeDelta({300, height});
        }
        layout = list->AddComponent<gameplay::DynamicVerticalLayout>();
    });
    Frames(1);
    // The height kept as the minimum is the one inside the padding: 200 - 10 - 10 = 180.
    EXPECT_FLOAT_EQ(layout->initialHeight, 180);
    EXPECT_FLOAT_EQ(rect->Rect().height, 200);
    EXPECT_FLOAT_EQ(layout->GetTransform().Position().y, 500);

    for (int i = 0; i < 2; ++i)
        SceneObject::Create("Row", layout->Owner())->AddComponent<engine::RectTransform>()->SetSizeDelta({300, 80});
    // Rows added after the first frame are taken in by this explicit call, and the new size is
    // checked without another frame.
    layout->ResizeLayout();
    // 30 + 80 + 80 and two gaps of 10, inside 20 of padding; the top edge stays at 600.
    EXPECT_FLOAT_EQ(rect->Rect().height, 230);
    EXPECT_FLOAT_EQ(rect->Rect().width, 300);
    // The position is the middle of the rectangle: 500 + 200 / 2 gives the top edge at 600, and
    // half of the new height of 230 is 115. Growing therefore moves the centre down to 485.
    EXPECT_FLOAT_EQ(layout->GetTransform().Position().y, 600 - 115);
}

}  // namespace

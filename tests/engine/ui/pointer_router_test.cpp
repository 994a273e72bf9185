/*
 * Drives a pointer through the input system and checks which button, if any, reports a click. The
 * fixture builds two stacked canvases, and the buttons' listeners append names to one shared list
 * that the tests compare. A press and a release are fed to the input system in separate frames,
 * because the router acts on them while a frame runs. Places are named from the top-left corner
 * and flipped just before they reach the input system.
 */
#include "engine/ui/pointer_router.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/input/input_system.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_geometry.h"
#include "engine/ui/ui_hit_test.h"
#include "tests/engine/ui/ui_scene.h"

using engine::Button;
using engine::SceneObject;
using engine::Vector2;

namespace {

// A 400 x 400 screen with a Play button in the middle of a HUD canvas; a Popup canvas above it (sorting order 1)
// holds a backdrop covering the screen and its own Close button near the top.
class PointerRouterTest : public enginetest::UiScene {
protected:
    void SetUp() override {
        // Set before the scene is built, so layout and the flip in Pointer agree on a height of
        // 400.
        engine::Screen::Current().SetResolution(400, 400);
        input_ = &engine_.AddSystem(std::make_unique<engine::InputSystem>());
        router_ = &engine_.AddSystem(std::make_unique<engine::PointerRouter>());
        Build([this] {
            SceneObject* hud = SceneObject::Create("HUD");
            hud->AddComponent<engine::Canvas>();
            hudGroup_ = hud->AddComponent<engine::CanvasGroup>();
            play_ = MakeButton("Play", hud, {200, 200}, {100, 60});
            SceneObject* popup = SceneObject::Create("Popup");
            popup->AddComponent<engine::Canvas>()->SetSortingOrder(1);
            backdrop_ = SceneObject::Create("Backdrop", popup);
            auto* rect = backdrop_->AddComponent<engine::RectTransform>();
            // Anchors at opposite corners with no extra size make the backdrop as large as its
            // parent, so it covers the screen without naming 400.
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({1, 1});
            rect->SetSizeDelta({0, 0});
            backdrop_->AddComponent<engine::Image>();
            close_ = MakeButton("Close", backdrop_, {200, 350}, {80, 40});
            // The popup starts closed. The test that needs it opens it through the backdrop's
            // parent.
            popup->SetActive(false);
        });
        // Comes after Build, which runs the builder when it loads the scene; before that play_ and
        // close_ are still null.
        play_->OnClick().AddListener([this] { clicks_.push_back("Play"); });
        close_->OnClick().AddListener([this] { clicks_.push_back("Close"); });
    }

    // Both anchors sit in the bottom-left corner, so `centre` is measured upward from there. Play
    // at (200, 200) sized 100 x 60 spans x 150 to 250 and y 170 to 230; Close at y 350 lies 50
    // pixels below the top edge.
    static Button* MakeButton(const char* name, SceneObject* parent, Vector2 centre, Vector2 size) {
        SceneObject* object = SceneObject::Create(name, parent);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(centre);
        object->AddComponent<engine::Image>();
        return object->AddComponent<Button>();
    }

    // The pointer reports screen pixels from the bottom-left corner; the tests name places from the top-left.
    static Vector2 Pointer(Vector2 topLeft) { return {topLeft.x, 400 - topLeft.y}; }
    // Presses at `from`, releases at `to`, one frame each; points in window pixels from the top-left.
    void Tap(Vector2 from, Vector2 to) {
        // The press gets a frame of its own so the router can note the pressed control before the
        // release arrives.
        input_->PressPointer(Pointer(from));
        Frame();
        // The move comes before the release, so the release counts at `to` and not at `from`.
        input_->MovePointer(Pointer(to));
        input_->ReleasePointer();
        Frame();
    }
    // Gives the centre in pixels from the top-left, so it has to go through Pointer before it is
    // used as input. The rectangle is dereferenced unchecked: the button must be under a canvas in
    // the loaded scene.
    static Vector2 CentreOf(const Button& button) {
        return engine::UiGeometry::ScreenRect(*button.Owner())->Center();
    }

    engine::InputSystem* input_ = nullptr;
    engine::PointerRouter* router_ = nullptr;
    engine::CanvasGroup* hudGroup_ = nullptr;
    Button* play_ = nullptr;
    Button* close_ = nullptr;
    SceneObject* backdrop_ = nullptr;
    std::vector<std::string> clicks_;
};

TEST_F(PointerRouterTest, APressAndReleaseOverTheSameButtonClicksItOnce) {
    EXPECT_TRUE(engine::PointerRouter::StartsOnInterface(Pointer(CentreOf(*play_))));
    input_->PressPointer(Pointer(CentreOf(*play_)));
    Frame();
    // The pressed control is remembered between the frames, but the click waits for the release.
    EXPECT_EQ(play_, router_->PressedControl());
    EXPECT_TRUE(clicks_.empty());
    input_->ReleasePointer();
    Frame();
    EXPECT_EQ(std::vector<std::string>{"Play"}, clicks_);
    EXPECT_EQ(nullptr, router_->PressedControl());
}

TEST_F(PointerRouterTest, APressThatLeavesTheButtonOrStartsElsewhereClicksNothing) {
    // Both halves of a click are tested apart: a press on Play released at (10, 10), then a press
    // at (10, 10) released on Play. That point is bare, since the popup is closed and Play begins
    // at x 150.
    Tap(CentreOf(*play_), {10, 10});
    Tap({10, 10}, CentreOf(*play_));
    EXPECT_TRUE(clicks_.empty());
    EXPECT_FALSE(engine::PointerRouter::StartsOnInterface(Pointer({10, 10})));
}

TEST_F(PointerRouterTest, AnOpenPopupTakesThePointerAndTheButtonBehindItIsNotClicked) {
    backdrop_->Parent()->SetActive(true);
    Tap(CentreOf(*play_), CentreOf(*play_));
    EXPECT_TRUE(clicks_.empty());
    // The backdrop has an image but no button, yet it is the element hit, which is why the tap
    // above did not reach Play on the lower canvas.
    EXPECT_EQ(backdrop_, engine::UiHitTest::At(CentreOf(*play_)).element);
    Tap(CentreOf(*close_), CentreOf(*close_));
    EXPECT_EQ(std::vector<std::string>{"Close"}, clicks_);
}

TEST_F(PointerRouterTest, AGroupThatLetsClicksThroughIsPassedOverAndANotInteractableButtonIgnoresTheClick) {
    int disabledTaps = 0;
    // A disabled button still takes the tap but reports it through this separate event, so the
    // local counter goes to 1 while clicks_ stays empty.
    play_->OnTapWhileDisabled().AddListener([&disabledTaps] { ++disabledTaps; });
    play_->SetInteractable(false);
    Tap(CentreOf(*play_), CentreOf(*play_));
    EXPECT_TRUE(clicks_.empty());
    EXPECT_EQ(1, disabledTaps);

    play_->SetInteractable(true);
    // Play is enabled again first, so the missing click below can come only from the group. With
    // the popup closed nothing else lies under the point, and the hit test returns no element.
    hudGroup_->SetBlocksRaycasts(false);
    EXPECT_EQ(nullptr, engine::UiHitTest::At(CentreOf(*play_)).element);
    Tap(CentreOf(*play_), CentreOf(*play_));
    EXPECT_TRUE(clicks_.empty());
}

TEST_F(PointerRouterTest, AButtonDestroyedWhileHeldClicksNothing) {
    input_->PressPointer(Pointer(CentreOf(*play_)));
    Frame();
    // Destroyed between press and release, while the router has it as the pressed control. The
    // release must neither click nor touch the dead button, and play_ must not be used after this
    // line.
    SceneObject::Destroy(play_->Owner());
    input_->ReleasePointer();
    Frame();
    EXPECT_TRUE(clicks_.empty());
}

}  // namespace

/*
 * Checks the screen rectangle computed for interface elements from their anchors, size, canvas
 * scale, layout group and node scale. Each test sets the screen size first, builds a small tree
 * inside Build, and then asks for rectangles of the loaded objects. Positions inside the tree are
 * given with y pointing up, while the resulting rectangles count pixels down from the top edge.
 */
#include "engine/ui/ui_geometry.h"

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/ui/ui_scene.h"

using engine::Rect;
using engine::SceneObject;
using engine::UiGeometry;

namespace {

// Size is added to the span between the anchors, so with equal anchors it is the full size.
// Position is the offset of the element's centre from the anchors, as the pivot is left at its
// default. A null parent makes a root object.
SceneObject* Element(const char* name, SceneObject* parent, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                     engine::Vector2 size, engine::Vector2 position = {0, 0}) {
    SceneObject* object = SceneObject::Create(name, parent);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object;
}

// The ASSERT leaves this helper alone and not the calling test, but it does keep the empty
// optional from being dereferenced. The tolerance of 0.01 pixel absorbs float rounding.
void ExpectRect(const Rect& expected, const std::optional<Rect>& actual) {
    ASSERT_TRUE(actual.has_value());
    EXPECT_NEAR(expected.x, actual->x, 0.01f);
    EXPECT_NEAR(expected.y, actual->y, 0.01f);
    EXPECT_NEAR(expected.width, actual->width, 0.01f);
    EXPECT_NEAR(expected.height, actual->height, 0.01f);
}

class UiGeometryTest : public enginetest::UiScene {};

TEST_F(UiGeometryTest, ScreenRectsAreWindowPixelsFromTheTopLeftAtTheScalersFactor) {
    // Half the reference resolution of 1080 x 1920 in both directions, so a canvas unit becomes
    // 0.5 pixel.
    engine::Screen::Current().SetResolution(540, 960);
    SceneObject *corner = nullptr, *stretched = nullptr;
    Build([&] {
        SceneObject* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
        // 200 x 100 units at the top-right corner, 20 units in from each edge.
        corner = Element("Corner", canvas, {1, 1}, {1, 1}, {200, 100}, {-120, -70});
        // Stretched along the bottom: 1080 - 40 = 1040 units wide gives 520 pixels. Its centre is
        // 60 units up and it is 80 high, so it spans 20 to 100 units, and its top is 50 pixels
        // above the bottom edge.
        stretched = Element("Bar", canvas, {0, 0}, {1, 0}, {-40, 80}, {0, 60});
    });
    ExpectRect({540 - 10 - 100, 10, 100, 50}, UiGeometry::ScreenRect(*corner));
    ExpectRect({10, 960 - 50, 520, 40}, UiGeometry::ScreenRect(*stretched));
}

TEST_F(UiGeometryTest, AnchoredElementsFollowTheSafeAreaOfATallWindowWithANotch) {
    engine::Screen& screen = engine::Screen::Current();
    screen.SetResolution(1080, 2400);
    screen.safeArea = Rect(0, 0, 1080, 2400 - 120);  // a notch of 120 pixels at the top
    SceneObject* top = nullptr;
    Build([&] {
        SceneObject* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
        // The upper anchor is 2280 / 2400 = 0.95 of the height, so the element ends where the
        // notch begins.
        SceneObject* safe = Element("SafeArea", canvas, {0, 0}, {1, (2400.0f - 120) / 2400}, {0, 0});
        // A bar 150 high with its centre 75 below the parent's top edge touches that edge exactly,
        // so any error upward would put it into the notch.
        top = Element("TopBar", safe, {0, 1}, {1, 1}, {0, 150}, {0, -75});
    });
    const std::optional<Rect> rect = UiGeometry::ScreenRect(*top);
    ASSERT_TRUE(rect);
    // With y counted downward, a top edge of at least 120 lies below the notch. These are bounds
    // and not an exact rectangle, so they do not fix the canvas scale for this tall window.
    EXPECT_GE(rect->y, 120.0f - 0.01f);
    EXPECT_LE(rect->x + rect->width, 1080.01f);
    EXPECT_GE(rect->x, -0.01f);
}

TEST_F(UiGeometryTest, AVerticalGroupStacksItsActiveMembersFromTheTop) {
    engine::Screen::Current().SetResolution(400, 800);
    SceneObject *first = nullptr, *third = nullptr;
    Build([&] {
        SceneObject* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        SceneObject* list = Element("List", canvas, {0, 0}, {1, 1}, {0, 0});
        auto* group = list->AddComponent<engine::LayoutGroup>();
        // The expected rectangles show the effect: 10 on the left and right and 20 at the top.
        group->SetPadding({10, 10, 20, 0});
        group->SetSpacing(5);
        first = Element("A", list, {0, 0}, {0, 0}, {50, 100});
        // Were this member counted, C would land 100 + 5 pixels lower.
        Element("Hidden", list, {0, 0}, {0, 0}, {50, 100})->SetActive(false);
        Element("B", list, {0, 0}, {0, 0}, {50, 60});
        third = Element("C", list, {0, 0}, {0, 0}, {50, 100});
    });
    // The group replaces the width of 50 by 400 - 10 - 10 = 380 but keeps each member's own
    // height.
    ExpectRect({10, 20, 380, 100}, UiGeometry::ScreenRect(*first));
    ExpectRect({10, 20 + 100 + 5 + 60 + 5, 380, 100}, UiGeometry::ScreenRect(*third));
}

TEST_F(UiGeometryTest, ANodeScaleGrowsTheElementAboutItsPivotAndAPlainChildCoversItsParent) {
    engine::Screen::Current().SetResolution(400, 400);
    SceneObject* plain = nullptr;
    Build([&] {
        SceneObject* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        // Unscaled the box spans 150 to 250 on both axes; doubled about its centre at 200 it spans
        // 100 to 300.
        SceneObject* box = Element("Box", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});
        box->GetTransform().SetLocalScale({2, 2, 1});
        // The label gets no RectTransform, so it takes over the box's rectangle, scale included.
        plain = SceneObject::Create("Label", box);
    });
    ExpectRect({100, 100, 200, 200}, UiGeometry::ScreenRect(*plain));
}

TEST_F(UiGeometryTest, AnObjectOutsideAnyCanvasHasNoScreenRect) {
    SceneObject* loose = nullptr;
    Build([&] { loose = Element("Loose", nullptr, {0, 0}, {1, 1}, {0, 0}); });
    EXPECT_FALSE(UiGeometry::ScreenRect(*loose));
}

}  // namespace

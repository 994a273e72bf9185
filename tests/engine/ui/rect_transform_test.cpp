/*
 * Checks the arithmetic that turns anchors, pivot, size delta and anchored position into a
 * rectangle and a position. Most tests put one element under a canvas of 1000 by 500, then compare
 * its rectangle, measured from its own pivot, and the place of that pivot within the parent.
 * Others nest a second element, scale the canvas, let it follow the screen, or move one corner
 * through the offsets. Values are read straight after the setters, with no frame run in between.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "tests/engine/ui/ui_scene.h"

using engine::Canvas;
using engine::Rect;
using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;

namespace {

// The defaults give a 100 by 100 element centred in its parent, so a case names only the fields
// that it changes.
struct Layout {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 anchoredPosition{0.0f, 0.0f};
};

RectTransform* Element(SceneObject* o, const Layout& l) {
    auto* rect = o->AddComponent<RectTransform>();
    rect->SetAnchorMin(l.anchorMin);
    rect->SetAnchorMax(l.anchorMax);
    rect->SetPivot(l.pivot);
    rect->SetSizeDelta(l.sizeDelta);
    rect->SetAnchoredPosition(l.anchoredPosition);
    return rect;
}

class RectTransformTest : public enginetest::UiScene {
protected:
    // A 1000 x 500 pixel canvas at `scale`, with an element under it.
    RectTransform* UnderCanvas(const Layout& layout, float scale = 1.0f, Vector2 pixels = {1000.0f, 500.0f}) {
        RectTransform* element = nullptr;
        Build([&] {
            SceneObject* root = SceneObject::Create("Canvas");
            canvas_ = root->AddComponent<Canvas>();
            canvas_->SetPixelSize(pixels);
            canvas_->SetScaleFactor(scale);
            // The canvas's own element gets the default 100 by 100 layout on purpose: its
            // rectangle must come from the canvas area, whatever its size delta says.
            canvasRect_ = Element(root, {});
            element = Element(SceneObject::Create("Panel", root), layout);
        });
        return element;
    }
    Canvas* canvas_ = nullptr;
    RectTransform* canvasRect_ = nullptr;
};

// `rect` is relative to the element's own pivot, so moving an element leaves it unchanged and
// shows only in `positionInParent`.
struct AnchorCase {
    const char* name;
    Layout layout;
    Rect rect;
    Vector2 positionInParent;  // relative to the canvas's centre, its pivot
};
// ctest lists a case by its name.
void PrintTo(const AnchorCase& c, std::ostream* os) { *os << c.name; }

class AnchorRules : public RectTransformTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorRules, RectFollowsAnchorsPivotAndSizeWithinTheCanvas) {
    const AnchorCase& c = GetParam();
    RectTransform* element = UnderCanvas(c.layout);
    // The size is the anchor span plus the size delta. For the bottom strip the height is 0.2
    // times 500 plus 10, or 110, and with its pivot in the corner the rectangle starts at 0, 0.
    // For the stretched case 1000 - 20 gives 980 and 500 - 40 gives 460, and the central pivot
    // puts the start at -490, -230.
    EXPECT_EQ(element->Rect(), c.rect);
    // For the top right corner the anchor lies at 500, 250 from the canvas's centre, and the
    // anchored position of -10, -10 brings the pivot to 490, 240.
    EXPECT_EQ(element->PositionInParent(), c.positionInParent);
}

INSTANTIATE_TEST_SUITE_P(
    RectTransform, AnchorRules,
    ::testing::Values(
        AnchorCase{"CentredFixedSize", {.anchoredPosition = {10, -20}}, {-50, -50, 100, 100}, {10, -20}},
        AnchorCase{"StretchedWithMargins", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-20, -40}},
                   {-490, -230, 980, 460}, {0, 0}},
        AnchorCase{"BottomStripFromItsCorner",
                   {.anchorMin = {0, 0}, .anchorMax = {1, 0.2f}, .pivot = {0, 0}, .sizeDelta = {0, 10}},
                   {0, 0, 1000, 110}, {-500, -250}},
        AnchorCase{"TopRightCorner",
                   {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .sizeDelta = {200, 80},
                    .anchoredPosition = {-10, -10}},
                   {-200, -80, 200, 80}, {490, 240}}),
    [](const ::testing::TestParamInfo<AnchorCase>& info) { return std::string(info.param.name); });

// The panel is 800 by 400. The child spans a quarter to three quarters of that width, or 400, and
// the lower half of the height, or 200, so its centre lies 100 below the panel's.
TEST_F(RectTransformTest, NestedElementIsLaidOutInItsParentsRect) {
    RectTransform* panel = UnderCanvas({.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-200, -100}});
    RectTransform* child =
        Element(SceneObject::Create("Child", panel->Owner()),
                {.anchorMin = {0.25f, 0}, .anchorMax = {0.75f, 0.5f}, .sizeDelta = {0, 0}});
    EXPECT_EQ(panel->Rect(), Rect(-400, -200, 800, 400));
    EXPECT_EQ(child->ParentRect(), panel->Rect());
    EXPECT_EQ(child->Rect(), Rect(-200, -100, 400, 200));
    EXPECT_EQ(child->PositionInParent(), Vector2(0, -100));
}

// Layout units are pixels divided by the scale factor: 1080 by 1920 at a scale of 2 gives 540 by
// 960. PixelRect stays in pixels.
TEST_F(RectTransformTest, CanvasRectIsItsAreaInLayoutUnits) {
    RectTransform* panel = UnderCanvas({.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}}, 2.0f,
                                       {1080, 1920});
    EXPECT_EQ(canvasRect_->Rect(), Rect(-270, -480, 540, 960));
    EXPECT_EQ(panel->Rect(), Rect(-270, -480, 540, 960));
    EXPECT_EQ(canvas_->PixelRect(), Rect(0, 0, 1080, 1920));

    engine::LogCapture capture;
    // A scale of 0 would mean dividing by zero, so it is refused with a warning and the previous
    // factor of 2 stays.
    canvas_->SetScaleFactor(0.0f);
    EXPECT_FLOAT_EQ(canvas_->ScaleFactor(), 2.0f);
    EXPECT_TRUE(capture->Contains("Canvas: scale factor 0 refused on 'Canvas'; it must be above 0"));
}

TEST_F(RectTransformTest, CanvasFollowsTheScreenUnlessSized) {
    RectTransform* panel = UnderCanvas({.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}});
    // Gives up the fixed size set by the fixture. The resolution changes only after this, so the
    // canvas has to pick up the new size without being told.
    canvas_->UseScreenSize();
    engine::Screen::Current().SetResolution(800, 600);
    EXPECT_EQ(canvas_->PixelRect(), Rect(0, 0, 800, 600));
    EXPECT_EQ(panel->Rect(), Rect(-400, -300, 800, 600));
}

TEST_F(RectTransformTest, OffsetsMoveOneCornerAndKeepTheOther) {
    RectTransform* panel = UnderCanvas({.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}});
    panel->SetOffsetMin({10, 20});
    panel->SetOffsetMax({-30, -40});
    EXPECT_EQ(panel->OffsetMin(), Vector2(10, 20));
    EXPECT_EQ(panel->OffsetMax(), Vector2(-30, -40));
    // The lower left corner moves from -500, -250 to -490, -230 and the upper right from 500, 250
    // to 470, 210. That leaves 960 by 440 around a centre at -10, -10, and the anchored position
    // has to shift to match.
    EXPECT_EQ(panel->Rect(), Rect(-480, -220, 960, 440));
    EXPECT_EQ(panel->PositionInParent(), Vector2(-10, -10));
}

}  // namespace

/*
 * Draws small interfaces through the real draw builder and GL renderer, then judges the pixels
 * read back from an offscreen window. Each test builds a scene, calls Draw to turn it into a draw
 * list and replay it, and only then samples single pixels or measures how much of a region is
 * covered.
 */
#include "view/gl_ui_renderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_scene.h"
#include "tests/view/gl_test_context.h"
#include "view/glyph_cache.h"
#include "view/ui_draw_builder.h"

using engine::SceneObject;

namespace {

// Window, engine screen and render target share this size, so an anchor fraction converts directly
// to pixels: 0.25 lies at 50.
constexpr int kSize = 200;

// Builds interfaces on a 200 x 200 screen and replays them over a dark blue background.
class GlUiRendererTest : public enginetest::UiScene {
protected:
    void SetUp() override {
        // Checked first because the renderer needs a GL context; skipping here also keeps the test
        // body from running with a null `renderer_`.
        if (!gl_.Available()) GTEST_SKIP() << "no GL context: " << gl_.Reason();
        engine::Screen::Current().SetResolution(kSize, kSize);
        glyphs_ = view::GlyphCache::Open();
        renderer_ = view::GlUiRenderer::Create();
        ASSERT_NE(renderer_, nullptr);
    }
    static SceneObject* Box(const char* name, SceneObject* parent, engine::Vector2 min, engine::Vector2 max) {
        SceneObject* object = SceneObject::Create(name, parent);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetAnchorMin(min);
        rect->SetAnchorMax(max);
        // With no extra size, the rectangle is exactly the span between its anchors.
        rect->SetSizeDelta({0, 0});
        return object;
    }
    static SceneObject* Canvas() {
        SceneObject* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        return canvas;
    }
    void Draw() {
        view::UiDrawBuilder builder(glyphs_.get());
        builder.Build(list_);
        gl_.Clear(0, 0, 0.25f);
        renderer_->Render(list_, glyphs_ ? &glyphs_->Page() : nullptr, kSize, kSize);
        gl_.Read();
    }
    // The share of pixels in [x0, x1) x [y0, y1) (from the top-left) that are not the background.
    double Covered(int x0, int y0, int x1, int y1) const {
        int covered = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const auto p = gl_.At(x, y);
                // The background reads as (0, 0, 64), since 0.25 * 255 rounds to 64. The margins
                // ignore faint blending: white at 10% gives about (26, 26, 83) and is not counted,
                // while full red or green is.
                if (p[0] > 40 || p[1] > 40 || std::abs(p[2] - 64) > 24) ++covered;
            }
        return static_cast<double>(covered) / ((x1 - x0) * (y1 - y0));
    }

    // Declared before `renderer_`, so the window and its context are destroyed after it.
    viewtest::GlTestContext gl_{kSize, kSize};
    std::unique_ptr<view::GlyphCache> glyphs_;
    std::unique_ptr<view::GlUiRenderer> renderer_;
    view::UiDrawList list_;
};

TEST_F(GlUiRendererTest, AnImagesColourReachesTheScreenAndAGroupAtAlphaZeroDrawsNothing) {
    Build([] {
        SceneObject* canvas = Canvas();
        Box("Red", canvas, {0, 0}, {0.5f, 1})->AddComponent<engine::Image>()->SetColor({1, 0, 0, 1});
        SceneObject* faded = Box("Faded", canvas, {0.5f, 0}, {1, 1});
        faded->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
        Box("Green", faded, {0, 0}, {1, 1})->AddComponent<engine::Image>()->SetColor({0, 1, 0, 1});
    });
    Draw();
    const auto red = gl_.At(50, 100);
    EXPECT_GT(red[0], 230);
    EXPECT_LT(red[1], 20);
    EXPECT_EQ(0.0, Covered(110, 10, 190, 190));
    // The red image accounts for the one call allowed; the faded one must not add another.
    EXPECT_LE(renderer_->DrawCallsLastFrame(), 1);
}

TEST_F(GlUiRendererTest, ATextDrawsInsideItsRectangleAndNotOutside) {
    if (!glyphs_) GTEST_SKIP() << "no font";
    Build([] {
        SceneObject* label = Box("Label", Canvas(), {0.25f, 0.4f}, {0.75f, 0.6f});
        auto* text = label->AddComponent<engine::Text>();
        text->SetText("WWWWWWWWWWWWWWWWWW WWWWWWWWWWWWW WWWWWWWWWWW");
        text->SetFontSize(30);
        // Without wrapping, the long line overflows the 100-pixel-wide label, so the side strips
        // below test clipping.
        text->SetWraps(false);
    });
    Draw();
    EXPECT_GT(Covered(50, 80, 150, 120), 0.2);
    // The label spans x 50 to 150 and y 80 to 120. Each strip stops one pixel short of it, leaving
    // that pixel for edge rounding.
    EXPECT_EQ(0.0, Covered(0, 0, kSize, 79));
    EXPECT_EQ(0.0, Covered(0, 121, kSize, kSize));
    EXPECT_EQ(0.0, Covered(0, 80, 49, 120));
    EXPECT_EQ(0.0, Covered(151, 80, kSize, 120));
}

struct FillCase {
    const char* name;
    engine::Image::FillMethod method;
    engine::Image::FillOrigin origin;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in FillCase's namespace;
// otherwise failures print the struct's raw bytes.
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

// The fixture already is a GoogleTest test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FilledImage : public GlUiRendererTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FilledImage, AtHalfCoversAboutHalfItsRectangle) {
    Build([] {
        auto* image = Box("Bar", Canvas(), {0.2f, 0.2f}, {0.8f, 0.8f})->AddComponent<engine::Image>();
        image->SetType(engine::Image::Type::Filled);
        image->SetFillMethod(GetParam().method);
        image->SetFillOrigin(GetParam().origin);
        image->SetFillAmount(0.5f);
    });
    Draw();
    // The bar is 120 x 120 pixels, so 7200 should be covered, give or take 576. Only the amount is
    // checked, not which half is filled.
    EXPECT_NEAR(0.5, Covered(40, 40, 160, 160), 0.04);
    EXPECT_EQ(0.0, Covered(0, 0, kSize, 38));
}

// The case name becomes the test's suffix, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Methods, FilledImage,
    ::testing::Values(FillCase{"Horizontal", engine::Image::FillMethod::Horizontal, engine::Image::FillOrigin::Left},
                      FillCase{"Vertical", engine::Image::FillMethod::Vertical, engine::Image::FillOrigin::Bottom},
                      FillCase{"Radial360", engine::Image::FillMethod::Radial360, engine::Image::FillOrigin::Top},
                      FillCase{"Radial180", engine::Image::FillMethod::Radial180, engine::Image::FillOrigin::Bottom},
                      FillCase{"Radial90", engine::Image::FillMethod::Radial90, engine::Image::FillOrigin::BottomLeft}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

}  // namespace

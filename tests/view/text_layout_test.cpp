/*
 * Lays text out into a UiDrawList and judges it by the vertices: their colours, their positions
 * and their number. The glyphs come from a GlyphCache opened for each fixture test on the default
 * font, and those tests skip when it cannot be opened. The best-fit test also watches the cache's
 * counters to show that repeated drawing reuses what is there.
 */
#include "view/text_layout.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "view/glyph_cache.h"
#include "view/ui_draw_list.h"

namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        glyphs_ = view::GlyphCache::Open();
        // GTEST_SKIP returns from SetUp and keeps the test body from running, so the bodies may
        // dereference glyphs_ without a check.
        if (!glyphs_) GTEST_SKIP() << "no font at " << view::FontFace::kDefaultPath;
        list_.Clear({0, 0, 1000, 1000});
    }
    std::unique_ptr<view::GlyphCache> glyphs_;
    view::TextLayout layout_;
    view::UiDrawList list_;
};

struct ColorCase {
    const char* name;
    const char* text;
    view::UiColor expected;  // of the first glyph
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in ColorCase's namespace;
// it puts the case's name in failure messages.
void PrintTo(const ColorCase& c, std::ostream* os) { *os << c.name; }

class TextColorTags : public TextLayoutTest, public ::testing::WithParamInterface<ColorCase> {};

TEST_P(TextColorTags, ColourTheGlyphsTheyEnclose) {
    view::TextLayout::Style style;
    style.color = {1, 1, 1, 1};
    layout_.Draw(GetParam().text, {0, 0, 500, 100}, style, *glyphs_, list_);
    ASSERT_FALSE(list_.Vertices().empty());
    const view::UiColor c = list_.Vertices().front().color;
    EXPECT_NEAR(GetParam().expected.r, c.r, 0.01f);
    EXPECT_NEAR(GetParam().expected.g, c.g, 0.01f);
    EXPECT_NEAR(GetParam().expected.b, c.b, 0.01f);
    // Four vertices make a glyph, so two letters give eight; a tag drawn as text would add more.
    EXPECT_EQ(4u * 2u, list_.Vertices().size()) << "two glyphs, the tags drawn as nothing";
}

// Expected channels are the hex bytes over 255: B6 is 182, and 182 / 255 = 0.714. Named green is
// half green, unlike #00FF00. Alpha is not compared, so HexWithAlpha shows that an eight-digit
// code still yields the right red, green and blue.
INSTANTIATE_TEST_SUITE_P(
    Tags, TextColorTags,
    ::testing::Values(ColorCase{"Hex", "<color=#00FF00>39</color>", {0, 1, 0, 1}},
                      ColorCase{"HexWithAlpha", "<color=#FFB60080>ab</color>", {1, 0.714f, 0, 1}},
                      ColorCase{"Named", "<color=green>ok</color>", {0, 0.5f, 0, 1}},
                      ColorCase{"ClosedFallsBackToTheLabelColour", "<color=red></color>Hi", {1, 1, 1, 1}},
                      ColorCase{"DroppedStyleTags", "<i><b>Hi</b></i>", {1, 1, 1, 1}}),
    [](const ::testing::TestParamInfo<ColorCase>& info) { return std::string(info.param.name); });

TEST_F(TextLayoutTest, WrapsAtWordEndsInsideItsRectangle) {
    view::TextLayout::Style style;
    style.fontSize = 20;
    const engine::Rect rect{10, 10, 120, 200};
    layout_.Draw("Increase your catching speed from 37 to 39", rect, style, *glyphs_, list_);
    // Both start beyond any real position, so the first vertex replaces them. With no vertices the
    // spread would be -2e9 and the last check would fail.
    float top = 1e9f, bottom = -1e9f;
    for (const view::UiVertex& v : list_.Vertices()) {
        EXPECT_GE(v.x, rect.x);
        EXPECT_LE(v.x, rect.x + rect.width);
        top = std::min(top, v.y);
        bottom = std::max(bottom, v.y);
    }
    EXPECT_GT(bottom - top, 3 * 20.0f) << "the sentence takes several lines";
}

TEST_F(TextLayoutTest, BestFitShrinksALongTextToItsRectangleAndNoGlyphIsRasterisedTwice) {
    view::TextLayout::Style style;
    style.bestFit = true;
    style.minSize = 8;
    style.maxSize = 60;
    // Without wrapping, a long text can meet the width only by a smaller size.
    style.wraps = false;
    const int shortSize = layout_.Draw("Go", {0, 0, 200, 60}, style, *glyphs_, list_);
    const int longSize = layout_.Draw("A much longer label than that", {0, 0, 200, 60}, style, *glyphs_, list_);
    EXPECT_LT(longSize, shortSize);
    EXPECT_GE(longSize, 8);
    // Taken after both texts were drawn once, so the three repeats below should find their glyphs
    // in the cache.
    const int rasterised = glyphs_->RasterisedCount();
    const int atlases = glyphs_->AtlasCount();
    for (int frame = 0; frame < 3; ++frame)
        layout_.Draw("A much longer label than that", {0, 0, 200, 60}, style, *glyphs_, list_);
    EXPECT_EQ(rasterised, glyphs_->RasterisedCount());
    EXPECT_EQ(atlases, glyphs_->AtlasCount());
}

TEST(GlyphCache, SaysWhenTheFontIsMissing) {
    EXPECT_EQ(nullptr, view::GlyphCache::Open("/nonexistent/font.ttf"));
}

}  // namespace

#pragma once
// Sets a label in its rectangle: rich-text colour tags (<color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>,
// </color>; <b>, <i>, <size=..> and their ends are dropped), explicit line breaks, wrapping at word ends when
// the label wraps, best fit (the largest whole size from the maximum down to the minimum at which every line
// fits the width and all lines the height), the nine alignments, and glyph quads clipped to the rectangle so
// that nothing is drawn outside it. The scratch buffers are kept between calls: a steady frame allocates
// nothing.
#include <string_view>
#include <vector>

#include "engine/math/rect.h"
#include "engine/ui/text.h"
#include "view/ui_draw_list.h"

namespace view {

class GlyphCache;

class TextLayout {
public:
    struct Style {
        float fontSize = 36;  // in pixels
        engine::Text::Alignment alignment = engine::Text::Alignment::MiddleCenter;
        bool wraps = true;
        bool bestFit = false;
        float minSize = 10, maxSize = 60;  // in pixels, for best fit
        UiColor color;
    };

    // `rect` in window pixels from the top-left corner. Returns the pixel size the text was set at.
    int Draw(std::string_view text, const engine::Rect& rect, const Style& style, GlyphCache& glyphs, UiDrawList& list);

    // The colour a tag value names (a hex form or a name); false for anything else.
    static bool ParseColor(std::string_view value, UiColor& color);

private:
    struct Char {
        char32_t codepoint;
        UiColor color;
    };
    struct Line {
        int begin, end;
        float width;
    };
    void Parse(std::string_view text, UiColor base);
    // Breaks the characters into lines at `size`; returns the widest line's width.
    float Break(GlyphCache& glyphs, float size, float width, bool wraps);

    std::vector<Char> chars_;
    std::vector<UiColor> colors_;
    std::vector<Line> lines_;
};

}  // namespace view

#pragma once
// The glyphs of one font size: each rasterised once, on first use, into the shared glyph page, and kept.
#include <unordered_map>

#include "view/font_face.h"
#include "view/glyph_page.h"

namespace view {

class GlyphAtlas {
public:
    struct Glyph {
        bool drawable = false;  // false for blanks and glyphs that did not fit the page
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        float left = 0, top = 0, width = 0, height = 0;  // pixels from the pen, y up for top
    };

    GlyphAtlas(FontFace& font, GlyphPage& page, int pixelSize) : font_(font), page_(page), pixelSize_(pixelSize) {}

    const Glyph& Get(char32_t codepoint);
    int PixelSize() const { return pixelSize_; }
    // How many glyphs this atlas has rasterised: each codepoint at most once.
    int RasterisedCount() const { return rasterised_; }

private:
    FontFace& font_;
    GlyphPage& page_;
    int pixelSize_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    FontFace::Bitmap scratch_;
    int rasterised_ = 0;
};

}  // namespace view

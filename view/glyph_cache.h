#pragma once
// The interface's font and its atlases: one GlyphAtlas per pixel size, made on first use and kept, all packing
// into one GlyphPage.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "view/font_face.h"
#include "view/glyph_atlas.h"
#include "view/glyph_page.h"

namespace view {

class GlyphCache {
public:
    // Null, with the reason logged once as an error, when the font cannot be opened.
    static std::unique_ptr<GlyphCache> Open(const std::filesystem::path& font = FontFace::kDefaultPath);

    FontFace& Font() { return *font_; }
    GlyphPage& Page() { return page_; }
    GlyphAtlas& Atlas(int pixelSize);
    int AtlasCount() const { return static_cast<int>(atlases_.size()); }
    int RasterisedCount() const;

private:
    explicit GlyphCache(std::unique_ptr<FontFace> font) : font_(std::move(font)) {}
    std::unique_ptr<FontFace> font_;
    GlyphPage page_;
    std::map<int, std::unique_ptr<GlyphAtlas>> atlases_;
};

}  // namespace view

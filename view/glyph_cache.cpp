/*
 * Opens the font once and hands out atlases by pixel size, each borrowing the cache's own font and
 * page, so the cache must outlive them.
 */
#include "view/glyph_cache.h"

#include "engine/log/log.h"

namespace view {

std::unique_ptr<GlyphCache> GlyphCache::Open(const std::filesystem::path& font) {
    std::string error;
    std::unique_ptr<FontFace> face = FontFace::Open(font, error);
    if (!face) {
        engine::Log::Error("GlyphCache: " + error + "; the interface is drawn without text");
        return nullptr;
    }
    return std::unique_ptr<GlyphCache>(new GlyphCache(std::move(face)));
}

GlyphAtlas& GlyphCache::Atlas(int pixelSize) {
    auto it = atlases_.find(pixelSize);
    // The atlas is held by pointer, so a returned reference survives later sizes being added.
    if (it == atlases_.end()) it = atlases_.emplace(pixelSize, std::make_unique<GlyphAtlas>(*font_, page_, pixelSize)).first;
    return *it->second;
}

int GlyphCache::RasterisedCount() const {
    int count = 0;
    for (const auto& [size, atlas] : atlases_) count += atlas->RasterisedCount();
    return count;
}

}  // namespace view

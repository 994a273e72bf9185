/*
 * Get answers from the map when it can; on a miss it rasterises into a reused scratch bitmap,
 * packs that into the shared page and stores where it landed.
 */
#include "view/glyph_atlas.h"

#include "engine/log/log.h"

namespace view {

const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t codepoint) {
    if (auto it = glyphs_.find(codepoint); it != glyphs_.end()) return it->second;
    Glyph glyph;
    ++rasterised_;
    if (font_.Rasterise(codepoint, pixelSize_, scratch_) && scratch_.width > 0 && scratch_.height > 0) {
        GlyphPage::Slot slot;
        if (page_.Reserve(scratch_.width, scratch_.height, slot)) {
            page_.Write(slot, scratch_.width, scratch_.height, scratch_.pixels.data());
            // Turns page pixels into 0..1 texture coordinates: a slot at x 256 gives u0 = 256 /
            // 1024 = 0.25.
            constexpr float texel = 1.0f / GlyphPage::kSize;
            glyph = {true,
                     static_cast<float>(slot.x) * texel,
                     static_cast<float>(slot.y) * texel,
                     static_cast<float>(slot.x + scratch_.width) * texel,
                     static_cast<float>(slot.y + scratch_.height) * texel,
                     static_cast<float>(scratch_.left),
                     static_cast<float>(scratch_.top),
                     static_cast<float>(scratch_.width),
                     static_cast<float>(scratch_.height)};
        } else {
            engine::Log::Warning("GlyphAtlas: the glyph page is full; a glyph of size " + std::to_string(pixelSize_) +
                                 " is left out");
        }
    }
    // Blank and refused glyphs are stored too, with drawable false, so they are not rasterised or
    // warned about again. The returned reference stays valid as the map grows.
    return glyphs_.emplace(codepoint, glyph).first->second;
}

}  // namespace view

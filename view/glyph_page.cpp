/*
 * Packs bitmaps left to right on shelves, each shelf as tall as its tallest entry. Reserve only
 * moves the cursor; Write then copies the pixels and raises the version.
 */
#include "view/glyph_page.h"

#include <algorithm>

namespace view {

GlyphPage::GlyphPage() : pixels_(static_cast<std::size_t>(kSize) * kSize, 0) {
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) pixels_[static_cast<std::size_t>(y * kSize + x)] = 255;
}

bool GlyphPage::Reserve(int width, int height, Slot& slot) {
    const int w = width + 1, h = height + 1;
    if (w > kSize || h > kSize) return false;
    // With shelfX_ at 1010, a glyph 20 wide needs 21 columns and 1031 exceeds 1024, so a new shelf
    // starts below.
    if (shelfX_ + w > kSize) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h > kSize) return false;
    slot = {shelfX_, shelfY_};
    shelfX_ += w;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

void GlyphPage::Write(const Slot& slot, int width, int height, const uint8_t* pixels) {
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels + static_cast<std::ptrdiff_t>(y) * width, width,
                    pixels_.begin() + static_cast<std::ptrdiff_t>((slot.y + y) * kSize + slot.x));
    ++version_;
}

}  // namespace view

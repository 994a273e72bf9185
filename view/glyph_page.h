#pragma once
// The one texture page that every glyph atlas packs its glyphs into (shelf packing), with a white block in its
// corner so that flat shapes draw from the same texture as text and a frame stays one batch. Coverage only
// (one byte a pixel); `Version` changes whenever pixels are added, so the renderer uploads only then.
#include <cstdint>
#include <vector>

namespace view {

class GlyphPage {
public:
    static constexpr int kSize = 1024;

    GlyphPage();

    struct Slot {
        int x = 0, y = 0;
    };
    // Room for a `width` x `height` bitmap (with a pixel of gap); false when the page is full.
    bool Reserve(int width, int height, Slot& slot);
    void Write(const Slot& slot, int width, int height, const uint8_t* pixels);

    // The texture coordinate of the white block's centre.
    static constexpr float kWhiteU = 1.0f / kSize;
    static constexpr float kWhiteV = 1.0f / kSize;

    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    uint64_t Version() const { return version_; }

private:
    std::vector<uint8_t> pixels_;
    int shelfX_ = 4, shelfY_ = 0, shelfHeight_ = 4;
    uint64_t version_ = 1;
};

}  // namespace view

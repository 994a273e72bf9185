#pragma once
// The interface's font, through FreeType (FreeType only here): metrics scaled to any pixel size from one
// reference size, and glyph bitmaps rasterised at a given size.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace view {

class FontFace {
public:
    // The font the interface uses, from the fonts-dejavu-core package.
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    struct Bitmap {
        int width = 0, height = 0;
        int left = 0, top = 0;  // from the pen position to the bitmap's top-left corner, y up
        std::vector<uint8_t> pixels;  // width x height coverage, rows from the top
    };

    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Null with `error` set when the file is missing or not a font.
    static std::unique_ptr<FontFace> Open(const std::filesystem::path& file, std::string& error);

    // Horizontal advance of `codepoint` at `pixelSize`, in pixels (cached at the reference size).
    float Advance(char32_t codepoint, float pixelSize);
    // Distance from the baseline up to the top of the tallest letters, and the line step, at `pixelSize`.
    float Ascender(float pixelSize) const { return ascender_ * pixelSize; }
    float LineHeight(float pixelSize) const { return lineHeight_ * pixelSize; }
    // Rasterises `codepoint` at a whole pixel size; false when the font cannot.
    bool Rasterise(char32_t codepoint, int pixelSize, Bitmap& out);

private:
    FontFace() = default;
    struct Library;
    std::unique_ptr<Library> library_;
    std::unordered_map<char32_t, float> advances_;  // per pixel of size
    float ascender_ = 0.8f;
    float lineHeight_ = 1.2f;
    int currentSize_ = 0;
};

}  // namespace view

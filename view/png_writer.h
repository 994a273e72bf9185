#pragma once
// Pictures of the screen: an RGBA image, top row first, written as a PNG file (to a temporary name first, then
// renamed, so that a reader never sees half a picture).
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace view {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes, top row first

    // The pixel at (x, y) from the top-left corner; {0, 0, 0, 0} outside the image.
    std::array<std::uint8_t, 4> At(int x, int y) const;
};

// False, with the reason in `error`, when the file cannot be written.
bool WritePng(const std::filesystem::path& file, const RgbaImage& image, std::string& error);

}  // namespace view

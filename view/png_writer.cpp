/*
 * Checks the image, encodes it with libpng into a neighbouring ".partial" file and renames that
 * over the target. Once the partial file is open, a failed encode, flush or rename removes it
 * again and sets the error text.
 */
#include "view/png_writer.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <system_error>

namespace view {

std::array<std::uint8_t, 4> RgbaImage::At(int x, int y) const {
    // Only the coordinates are checked; the indexing below relies on pixels holding width * height
    // * 4 bytes.
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
}

bool WritePng(const std::filesystem::path& file, const RgbaImage& image, std::string& error) {
    const std::size_t expected = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
    // A buffer of the wrong length is refused as well, since the row loop would read past its end:
    // a 2 x 3 image must hold exactly 24 bytes.
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() != expected) {
        error = "the picture is empty";
        return false;
    }
    std::filesystem::path temporary = file;
    temporary += ".partial";
    std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(temporary.c_str(), "wb"), &std::fclose);
    if (!out) {
        error = "cannot create " + temporary.string();
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, nullptr);
        error = "out of memory";
        return false;
    }
    // libpng reports its errors by jumping back here; nothing with a destructor is made after this point.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        // Closes the file before it is removed by name.
        out.reset();
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        error = "the PNG encoder failed";
        return false;
    }
    png_init_io(png, out.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y)
        png_write_row(png, image.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) * 4);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Forces out what stdio still buffers, so that a write failure such as a full disk shows here
    // and the rename is skipped.
    const bool flushed = std::fflush(out.get()) == 0;
    // The file is closed before the rename, so the final name only ever refers to a finished file.
    out.reset();
    std::error_code ec;
    if (flushed) std::filesystem::rename(temporary, file, ec);
    if (!flushed || ec) {
        std::filesystem::remove(temporary, ec);
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace view

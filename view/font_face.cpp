/*
 * Measures and rasterises glyphs from one FreeType face. Advances are taken once per character at
 * a fixed reference size and scaled linearly, while bitmaps are rendered at the size asked for.
 * Both paths share the face and its current pixel size, tracked in currentSize_, so each sets the
 * size it needs before loading a glyph.
 */
#include "view/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace view {
namespace {
constexpr int kReferenceSize = 64;
}

struct FontFace::Library {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~Library() {
        // The face goes first: closing the library frees its faces too, which would leave this
        // pointer dangling.
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

// Defined here because unique_ptr can only delete Library where the type is complete.
FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::Open(const std::filesystem::path& file, std::string& error) {
    std::unique_ptr<FontFace> font(new FontFace());
    // Held by the font before anything opens, so an early return below releases whatever has been
    // opened so far.
    font->library_ = std::make_unique<Library>();
    if (FT_Init_FreeType(&font->library_->library) != 0) {
        error = "FreeType could not start";
        return nullptr;
    }
    if (FT_New_Face(font->library_->library, file.c_str(), 0, &font->library_->face) != 0) {
        error = "the font " + file.string() + " is missing or not a font (install fonts-dejavu-core)";
        return nullptr;
    }
    FT_Face face = font->library_->face;
    if (FT_Set_Pixel_Sizes(face, 0, kReferenceSize) != 0) {
        error = "the font " + file.string() + " cannot be scaled";
        return nullptr;
    }
    font->currentSize_ = kReferenceSize;
    // FreeType metrics are in 64ths of a pixel: 3840 / 64 = 60 pixels, and 60 / 64 gives 0.9375
    // per pixel of size.
    font->ascender_ = static_cast<float>(face->size->metrics.ascender) / 64.0f / kReferenceSize;
    font->lineHeight_ = static_cast<float>(face->size->metrics.height) / 64.0f / kReferenceSize;
    return font;
}

float FontFace::Advance(char32_t codepoint, float pixelSize) {
    auto it = advances_.find(codepoint);
    if (it == advances_.end()) {
        FT_Face face = library_->face;
        if (currentSize_ != kReferenceSize) {
            FT_Set_Pixel_Sizes(face, 0, kReferenceSize);
            currentSize_ = kReferenceSize;
        }
        // A character that fails to load advances by half the pixel size, and that value is cached
        // too, so the load is not tried again.
        float advance = 0.5f;
        if (FT_Load_Char(face, codepoint, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) == 0)
            advance = static_cast<float>(face->glyph->advance.x) / 64.0f / kReferenceSize;
        it = advances_.emplace(codepoint, advance).first;
    }
    return it->second * pixelSize;
}

bool FontFace::Rasterise(char32_t codepoint, int pixelSize, Bitmap& out) {
    FT_Face face = library_->face;
    if (currentSize_ != pixelSize) {
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
        currentSize_ = pixelSize;
    }
    if (FT_Load_Char(face, codepoint, FT_LOAD_RENDER) != 0) return false;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = face->glyph->bitmap_left;
    out.top = face->glyph->bitmap_top;
    out.pixels.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), 0);
    // Copied row by row because FreeType's rows lie `pitch` bytes apart, which may exceed the
    // width; `out` is packed tight. A glyph without ink, such as a space, gives an empty bitmap
    // and still returns true.
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.pixels[static_cast<std::size_t>(y * out.width + x)] = bitmap.buffer[y * bitmap.pitch + x];
    return true;
}

}  // namespace view

/*
 * Turns a string with rich-text tags into coloured, wrapped, aligned and clipped glyph quads. Draw
 * first has Parse split the text into characters that each carry their colour, then has Break
 * divide them into lines, once for each size tried when best fit is on and once more at the final
 * size. The lines hold index ranges into the parsed characters, so they are valid only until the
 * next Parse. Widths come from the font's advances, the quads from the glyph atlas of the chosen
 * size.
 */
#include "view/text_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "view/glyph_cache.h"

namespace view {
namespace {

using Alignment = engine::Text::Alignment;

// Decodes one UTF-8 sequence at `i`; a malformed byte reads as U+FFFD.
char32_t NextCodepoint(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's top bits tell how many bytes follow: none for ASCII, 1 to 3 for longer
    // forms, and -1 for a byte that cannot start a sequence.
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra == 0) {
        ++i;
        return lead;
    }
    // A stray lead byte or a sequence cut off by the end of the text uses up one byte only, so
    // decoding resumes at the very next one. The caller must pass an `i` inside the text.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
        ++i;
        return U'\uFFFD';
    }
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07. For the bytes C3 A9 the lead
    // leaves 3, and 3 shifted by 6 with 0x29 added gives U+00E9.
    char32_t cp = lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return U'\uFFFD';
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Names are compared exactly, so only lower case matches. The count in the type has to change
// together with the rows.
constexpr std::array<std::pair<std::string_view, UiColor>, 22> kNamedColors{{
    {"aqua", {0, 1, 1, 1}},          {"black", {0, 0, 0, 1}},         {"blue", {0, 0, 1, 1}},
    {"brown", {0.65f, 0.16f, 0.16f, 1}}, {"cyan", {0, 1, 1, 1}},      {"darkblue", {0, 0, 0.63f, 1}},
    {"fuchsia", {1, 0, 1, 1}},       {"green", {0, 0.5f, 0, 1}},      {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"lightblue", {0.68f, 0.85f, 0.9f, 1}}, {"lime", {0, 1, 0, 1}},   {"magenta", {1, 0, 1, 1}},
    {"maroon", {0.5f, 0, 0, 1}},     {"navy", {0, 0, 0.5f, 1}},       {"olive", {0.5f, 0.5f, 0, 1}},
    {"orange", {1, 0.65f, 0, 1}},    {"purple", {0.5f, 0, 0.5f, 1}},  {"red", {1, 0, 0, 1}},
    {"silver", {0.75f, 0.75f, 0.75f, 1}}, {"teal", {0, 0.5f, 0.5f, 1}}, {"white", {1, 1, 1, 1}},
    {"yellow", {1, 0.92f, 0.016f, 1}},
}};

// Tags that are neither these nor a valid colour are not markup here: Parse leaves them in the
// text as ordinary characters.
bool IsDroppedTag(std::string_view tag) {
    for (std::string_view known : {"b", "/b", "i", "/i", "/size"})
        if (tag == known) return true;
    return tag.starts_with("size=");
}

}  // namespace

// Writes `color` only on success, and accepts the value with or without double quotes around it.
bool TextLayout::ParseColor(std::string_view value, UiColor& color) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (!value.empty() && value.front() == '#' && (value.size() == 7 || value.size() == 9)) {
        float channels[4] = {1, 1, 1, 1};
        // Seven characters give three rounds and leave alpha at 1, nine give four. "#FF8000"
        // becomes 1, 128/255 (about 0.5) and 0.
        for (std::size_t c = 0; c * 2 + 1 < value.size(); ++c) {
            const int high = HexDigit(value[1 + c * 2]), low = HexDigit(value[2 + c * 2]);
            if (high < 0 || low < 0) return false;
            channels[c] = static_cast<float>(high * 16 + low) / 255.0f;
        }
        color = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    for (const auto& [name, named] : kNamedColors)
        if (value == name) {
            color = named;
            return true;
        }
    return false;
}

// Fills chars_ from the text, with colors_ as the stack of open colour tags. The base colour lies
// at the bottom and is never popped, so back() is valid even after surplus closing tags.
void TextLayout::Parse(std::string_view text, UiColor base) {
    chars_.clear();
    colors_.clear();
    colors_.push_back(base);
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                UiColor color;
                if (tag.starts_with("color=") && ParseColor(tag.substr(6), color)) {
                    // A tag's colour fades with its label: at a base alpha of 0.5, an opaque tag
                    // colour is drawn at 0.5.
                    color.a *= base.a;
                    colors_.push_back(color);
                    i = close + 1;
                    continue;
                }
                if (tag == "/color") {
                    if (colors_.size() > 1) colors_.pop_back();
                    i = close + 1;
                    continue;
                }
                if (IsDroppedTag(tag)) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Also reached for a "<" that starts no known tag; it is drawn as it stands, and the text
        // after it is read on normally.
        chars_.push_back({NextCodepoint(text, i), colors_.back()});
    }
}

// Fills lines_ greedily, each line taking as many characters as fit the width. Without wrapping
// only line feeds end a line.
float TextLayout::Break(GlyphCache& glyphs, float size, float width, bool wraps) {
    lines_.clear();
    FontFace& font = glyphs.Font();
    float widest = 0;
    int begin = 0;
    // The comparison includes the end, so an empty text gives one empty line and a trailing line
    // feed adds one more.
    while (begin <= static_cast<int>(chars_.size())) {
        float lineWidth = 0;
        int end = begin, lastBreak = -1;
        float widthAtBreak = 0;
        while (end < static_cast<int>(chars_.size()) && chars_[static_cast<std::size_t>(end)].codepoint != U'\n') {
            const char32_t cp = chars_[static_cast<std::size_t>(end)].codepoint;
            const float advance = font.Advance(cp, size);
            // A space never starts a wrap. The check on `end > begin` keeps at least one character
            // on each line, without which a glyph wider than the rectangle would loop forever.
            if (wraps && cp != U' ' && lineWidth + advance > width && end > begin) {
                // With advances of 10 and a width of 50, "aaa bbb" overflows at its second b: the
                // line ends at the space with width 30, and scanning restarts at the first b.
                if (lastBreak > begin) {
                    lines_.push_back({begin, lastBreak, widthAtBreak});
                    widest = std::max(widest, widthAtBreak);
                    begin = lastBreak + 1;  // the space is not drawn
                } else {
                    // A word with no space before it on the line is cut in front of the character
                    // that did not fit.
                    lines_.push_back({begin, end, lineWidth});
                    widest = std::max(widest, lineWidth);
                    begin = end;
                }
                end = begin;
                lineWidth = 0;
                lastBreak = -1;
                continue;
            }
            if (cp == U' ') {
                lastBreak = end;
                widthAtBreak = lineWidth;
            }
            lineWidth += advance;
            ++end;
        }
        lines_.push_back({begin, end, lineWidth});
        widest = std::max(widest, lineWidth);
        // Steps over the line feed, or past the end of the text, which ends the loop.
        begin = end + 1;
    }
    return widest;
}

int TextLayout::Draw(std::string_view text, const engine::Rect& rect, const Style& style, GlyphCache& glyphs,
                     UiDrawList& list) {
    Parse(text, style.color);
    FontFace& font = glyphs.Font();
    int size = std::max(1, static_cast<int>(std::lround(style.fontSize)));
    if (style.bestFit) {
        // The largest size that fits, by halving the range: whether a size fits shrinks with the size.
        int low = std::max(1, static_cast<int>(std::lround(style.minSize)));
        int high = std::max(low, static_cast<int>(std::lround(style.maxSize)));
        const auto fits = [&](int candidate) {
            const float widest = Break(glyphs, static_cast<float>(candidate), rect.width, style.wraps);
            const float height = font.LineHeight(static_cast<float>(candidate)) * static_cast<float>(lines_.size());
            return widest <= rect.width && height <= rect.height;
        };
        while (low < high) {
            // Rounding up makes the loop finish: with low 10 and high 11 the middle is 11, while
            // rounding down would try 10 again without end. If no size fits, low stays at the
            // minimum and the text is clipped.
            const int middle = (low + high + 1) / 2;
            if (fits(middle))
                low = middle;
            else
                high = middle - 1;
        }
        size = low;
    }
    // The last size tried need not be the one chosen, so the lines are broken again for the final
    // size.
    Break(glyphs, static_cast<float>(size), rect.width, style.wraps);
    const float pixels = static_cast<float>(size);
    const float lineHeight = font.LineHeight(pixels);
    const float total = lineHeight * static_cast<float>(lines_.size());
    // Relies on the enum listing the alignments row by row from the top left: value 5 gives column
    // 2 and row 1, the right edge at mid height.
    const int column = static_cast<int>(style.alignment) % 3, row = static_cast<int>(style.alignment) / 3;
    float y = rect.y + (row == 0 ? 0.0f : row == 1 ? (rect.height - total) * 0.5f : rect.height - total);
    GlyphAtlas& atlas = glyphs.Atlas(size);
    const float clipX0 = rect.x, clipY0 = rect.y, clipX1 = rect.x + rect.width, clipY1 = rect.y + rect.height;
    for (const Line& line : lines_) {
        float x = rect.x + (column == 0 ? 0.0f : column == 1 ? (rect.width - line.width) * 0.5f : rect.width - line.width);
        // Half the line's extra height goes above the glyphs: a line height of 44 at size 36
        // leaves 4 pixels there.
        const float baseline = y + (lineHeight - pixels) * 0.5f + font.Ascender(pixels);
        for (int c = line.begin; c < line.end; ++c) {
            const Char& ch = chars_[static_cast<std::size_t>(c)];
            const GlyphAtlas::Glyph& glyph = atlas.Get(ch.codepoint);
            if (glyph.drawable) {
                // Quads sit on whole pixels to keep the glyphs sharp, while x itself stays
                // unrounded so that rounding errors do not add up along the line.
                float x0 = std::round(x + glyph.left), y0 = std::round(baseline - glyph.top);
                float x1 = x0 + glyph.width, y1 = y0 + glyph.height;
                float u0 = glyph.u0, v0 = glyph.v0, u1 = glyph.u1, v1 = glyph.v1;
                // Clip to the rectangle, moving the texture corners along.
                const float du = (u1 - u0) / glyph.width, dv = (v1 - v0) / glyph.height;
                // A glyph 10 wide that begins 4 pixels left of the rectangle loses four tenths of
                // its texture span, so the visible part is cut and not squeezed.
                if (x0 < clipX0) { u0 += (clipX0 - x0) * du; x0 = clipX0; }
                if (y0 < clipY0) { v0 += (clipY0 - y0) * dv; y0 = clipY0; }
                if (x1 > clipX1) { u1 -= (x1 - clipX1) * du; x1 = clipX1; }
                if (y1 > clipY1) { v1 -= (y1 - clipY1) * dv; y1 = clipY1; }
                list.AddQuad(x0, y0, x1, y1, u0, v0, u1, v1, ch.color, kGlyphPageTexture);
            }
            // Advances for glyphs that draw nothing as well, which is what leaves room for spaces.
            x += font.Advance(ch.codepoint, pixels);
        }
        y += lineHeight;
    }
    return size;
}

}  // namespace view

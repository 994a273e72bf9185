/*
 * Copies a line to the output while replacing colour tags with terminal escapes. A stack holds the
 * colour in force inside each open tag, so a closing tag can bring back the enclosing colour. The
 * text of an opening tag is parsed as hex digits or looked up in a table of names.
 */
#include "engine/log/terminal_colours.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";
constexpr std::string_view kReset = "\x1b[0m";

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// The colour names the interface's rich text knows.
constexpr std::array<std::pair<std::string_view, std::uint32_t>, 20> kNamed{{
    {"aqua", 0x00FFFF},   {"black", 0x000000},  {"blue", 0x0000FF},      {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},   {"darkblue", 0x0000A0}, {"fuchsia", 0xFF00FF}, {"green", 0x008000},
    {"grey", 0x808080},   {"gray", 0x808080},   {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
    {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080},     {"olive", 0x808000},
    {"orange", 0xFFA500}, {"purple", 0x800080}, {"red", 0xFF0000},       {"yellow", 0xFFFF00},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// After a '#', exactly 6 or 8 hex digits are accepted: #FF8000 gives 255, 128, 0. Names match in
// any letter case, and an empty value gives nothing.
std::optional<Rgb> ParseColour(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        value.remove_prefix(1);
        if (value.size() != 6 && value.size() != 8) return std::nullopt;
        int bytes[3];
        for (int i = 0; i < 3; ++i) {
            const int high = HexDigit(value[2 * i]), low = HexDigit(value[2 * i + 1]);
            if (high < 0 || low < 0) return std::nullopt;
            bytes[i] = high * 16 + low;
        }
        // The two alpha digits must be valid but are then dropped, since the escape carries no
        // alpha.
        if (value.size() == 8 && (HexDigit(value[6]) < 0 || HexDigit(value[7]) < 0)) return std::nullopt;
        return Rgb{bytes[0], bytes[1], bytes[2]};
    }
    std::string lower(value);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& [name, rgb] : kNamed)
        if (name == lower) return Rgb{static_cast<int>(rgb >> 16), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>(rgb & 0xFF)};
    return std::nullopt;
}

// No colour stands for the terminal's own, which the reset code restores.
std::string Escape(const std::optional<Rgb>& colour) {
    if (!colour) return std::string(kReset);
    return "\x1b[38;2;" + std::to_string(colour->r) + ";" + std::to_string(colour->g) + ";" +
           std::to_string(colour->b) + "m";
}

}  // namespace

std::string ColourTagsForTerminal(std::string_view line) {
    if (line.find(kOpen) == std::string_view::npos && line.find(kClose) == std::string_view::npos)
        return std::string(line);
    std::string out;
    out.reserve(line.size() + 16);
    std::vector<std::optional<Rgb>> open;  // the colour in force inside each open tag (none: the terminal's own)
    std::size_t at = 0;
    while (at < line.size()) {
        const std::string_view rest = line.substr(at);
        if (rest.starts_with(kOpen)) {
            const std::size_t end = rest.find('>');
            // Without a '>' the text is no tag and falls through to be copied as it is.
            if (end != std::string_view::npos) {
                const std::optional<Rgb> colour = ParseColour(rest.substr(kOpen.size(), end - kOpen.size()));
                // An unknown colour takes over the enclosing one and is still pushed, so that its
                // closing tag pops this entry and not the outer tag's.
                const std::optional<Rgb> inForce = colour ? colour : (open.empty() ? std::nullopt : open.back());
                open.push_back(inForce);
                if (colour) out += Escape(colour);
                at += end + 1;
                continue;
            }
        } else if (rest.starts_with(kClose) && !open.empty()) {
            // With blue nested in red, the close pops blue and writes red's escape again; once
            // nothing is open it writes the reset.
            open.pop_back();
            out += Escape(open.empty() ? std::nullopt : open.back());
            at += kClose.size();
            continue;
        }
        // A closing tag with nothing open also ends up here, copied one character at a time.
        out += line[at++];
    }
    if (!open.empty()) out += kReset;  // a tag left open never colours the next line
    return out;
}

}  // namespace engine

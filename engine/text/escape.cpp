/*
 * Rewrites text byte by byte so that control bytes, quotes and backslashes become printable
 * escapes, and can wrap the result in double quotes.
 */
#include "engine/text/escape.h"

namespace engine {

std::string EscapeControls(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up would otherwise be negative and pass the test
        // for being below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '\n': out += "\\n"; continue;
            case '\r': out += "\\r"; continue;
            case '\t': out += "\\t"; continue;
            case '"': out += "\\\""; continue;
            case '\\': out += "\\\\"; continue;
            default: break;
        }
        // The named escapes have already continued the loop; 0x1b, for example, becomes \x1b.
        if (byte < 0x20 || byte == 0x7f) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        } else {
            out += c;
        }
    }
    return out;
}

std::string QuoteOutside(std::string_view text) { return "\"" + EscapeControls(text) + "\""; }

}  // namespace engine

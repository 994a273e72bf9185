/*
 * Wraps the JSON library so that bad text gives an empty result, checking nesting depth before
 * parsing.
 */
#include "engine/storage/json.h"

namespace engine {

bool NestsAtMost(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so \" does not end the string and brackets after it
            // stay uncounted.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 1, "[[1]]" fails at the second bracket. Whether brackets match is
            // left to the parser.
            if (++depth > maxDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

std::optional<Json> ParseJson(std::string_view text) {
    if (!NestsAtMost(text, kMaxJsonDepth)) return std::nullopt;
    try {
        Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
        if (json.is_discarded()) return std::nullopt;
        return json;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

// The library's default handler would throw on invalid UTF-8.
std::string DumpJsonPretty(const Json& json) { return json.dump(4, ' ', false, Json::error_handler_t::replace); }

std::string DumpJsonCompact(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace engine

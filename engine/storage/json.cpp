/*
 * Parses and prints JSON through nlohmann, and inspects raw text where a full parse cannot help. A
 * single scanner that skips string contents drives both the depth check, which ParseJson runs
 * before the library builds anything, and the split into members. When a whole text is refused, a
 * caller can split it with ObjectMembers, parse the pieces separately and name a refused one with
 * RawMemberKey. The views handed back point into the caller's text, which must outlive them.
 */
#include "engine/storage/json.h"

namespace engine {

namespace {

// Calls visit(i) for each byte text[i], from `from` on, that lies outside the text's strings (their quotes count
// as inside), until visit returns false; returns whether it never did.
template <typename Visit>
bool EachByteOutsideStrings(std::string_view text, std::size_t from, Visit visit) {
    bool inString = false;
    for (std::size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped byte, so the inner quote of "a\"b" does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (!visit(i)) {
            return false;
        }
    }
    return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

bool NestsAtMost(std::string_view text, int maxDepth) {
    int depth = 0;
    return EachByteOutsideStrings(text, 0, [&](std::size_t i) {
        const char c = text[i];
        if (c == '[' || c == '{') return ++depth <= maxDepth;
        if (c == ']' || c == '}') --depth;
        return true;
    });
}

std::optional<std::vector<std::string_view>> ObjectMembers(std::string_view text) {
    text = Trimmed(text);
    if (text.empty() || text.front() != '{') return std::nullopt;
    std::vector<std::string_view> members;
    std::optional<std::vector<std::string_view>> whole;  // set at the closing brace of a well-formed object
    std::size_t start = 1;
    int depth = 0;
    EachByteOutsideStrings(text, 1, [&](std::size_t i) {
        const char c = text[i];
        if (c == '{' || c == '[') {
            ++depth;
        } else if (depth > 0 && (c == '}' || c == ']')) {
            // Closers are counted without matching their kind: [1} passes here as part of a member
            // and is refused when that member is parsed.
            --depth;
        } else if (c == ']') {
            return false;
        } else if (depth == 0 && (c == ',' || c == '}')) {
            const std::string_view member = Trimmed(text.substr(start, i - start));
            // An empty piece is accepted just for {}, which gives an empty list rather than
            // nothing.
            if (member.empty() && (c == ',' || !members.empty())) return false;  // "{," or ",}"
            if (!member.empty()) members.push_back(member);
            if (c == '}') {
                // The closing brace must be the last byte of the trimmed text: {"a": 1} x gives
                // nothing.
                if (i + 1 == text.size()) whole = std::move(members);
                return false;
            }
            start = i + 1;
        }
        return true;
    });
    return whole;
}

std::string_view RawMemberKey(std::string_view member) {
    if (member.empty() || member.front() != '"') return {};
    for (std::size_t i = 1; i < member.size(); ++i) {
        if (member[i] == '\\') ++i;
        else if (member[i] == '"') return member.substr(1, i - 1);
    }
    return {};
}

std::optional<Json> ParseJson(std::string_view text) {
    if (!NestsAtMost(text, kMaxJsonDepth)) return std::nullopt;
    try {
        // With exceptions off, a syntax error comes back as a discarded value.
        Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
        if (json.is_discarded()) return std::nullopt;
        return json;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

// The library's default handler throws on invalid UTF-8; replace avoids that.
std::string DumpJsonPretty(const Json& json) { return json.dump(4, ' ', false, Json::error_handler_t::replace); }

std::string DumpJsonCompact(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace engine

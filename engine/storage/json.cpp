#include "engine/storage/json.h"

namespace engine {

namespace {

// Walks a JSON text byte by byte and tells the bytes outside its strings from those inside (quotes included).
class StringSkipper {
public:
    // Whether text[i] lies outside every string; steps `i` over an escaped byte inside one.
    bool Outside(std::string_view text, std::size_t& i) {
        const char c = text[i];
        if (inString_) {
            if (c == '\\') ++i;
            else if (c == '"') inString_ = false;
            return false;
        }
        inString_ = c == '"';
        return !inString_;
    }

private:
    bool inString_ = false;
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

bool NestsAtMost(std::string_view text, int maxDepth) {
    int depth = 0;
    StringSkipper strings;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!strings.Outside(text, i)) continue;
        const char c = text[i];
        if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

std::optional<std::vector<std::string_view>> ObjectMembers(std::string_view text) {
    text = Trimmed(text);
    if (text.empty() || text.front() != '{') return std::nullopt;
    std::vector<std::string_view> members;
    std::size_t start = 1;
    int depth = 0;
    StringSkipper strings;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (!strings.Outside(text, i)) continue;
        const char c = text[i];
        if (c == '{' || c == '[') {
            ++depth;
        } else if (depth > 0 && (c == '}' || c == ']')) {
            --depth;
        } else if (c == ']') {
            return std::nullopt;
        } else if (depth == 0 && (c == ',' || c == '}')) {
            const std::string_view member = Trimmed(text.substr(start, i - start));
            if (member.empty() && (c == ',' || !members.empty())) return std::nullopt;  // "{," or ",}"
            if (!member.empty()) members.push_back(member);
            if (c == '}') return i + 1 == text.size() ? std::optional(std::move(members)) : std::nullopt;
            start = i + 1;
        }
    }
    return std::nullopt;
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
        Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
        if (json.is_discarded()) return std::nullopt;
        return json;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

std::string DumpJsonPretty(const Json& json) { return json.dump(4, ' ', false, Json::error_handler_t::replace); }

std::string DumpJsonCompact(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace engine

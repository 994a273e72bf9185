#pragma once
// JSON values keep their members in declaration order, so records written from C++ read in the order
// their fields are declared. Parsing and dumping never throw.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

// Arrays and objects nested deeper than this are refused: building and copying such values recurses once per
// level, and no file of ours comes near it.
inline constexpr int kMaxJsonDepth = 256;

// Nothing when the text is not one complete JSON value or nests deeper than kMaxJsonDepth. Logs nothing: the
// caller knows what the text was.
std::optional<Json> ParseJson(std::string_view text);

// Whether the brackets of `text` (outside its strings) nest at most `maxDepth` deep. Linear, no recursion.
bool NestsAtMost(std::string_view text, int maxDepth);

// The members of a text shaped as one JSON object, each `"key": value` as written (blanks around it trimmed),
// split at the top level without reading keys or values, so that a member the reader refuses (a number out of
// range, bytes that are not UTF-8) can be told from the others. Nothing when the text is not one object of
// members. Linear, no recursion.
std::optional<std::vector<std::string_view>> ObjectMembers(std::string_view text);

// The key of a member ObjectMembers gave, as written between its quotes (escapes not decoded); empty when the
// member does not start with a key.
std::string_view RawMemberKey(std::string_view member);

// Four-space indent, "key": value, no trailing newline; "{}" and "[]" for empty containers.
// Bytes that are not valid UTF-8 in strings are written as U+FFFD.
std::string DumpJsonPretty(const Json& json);

// One line, no spaces: the form for append-only logs.
std::string DumpJsonCompact(const Json& json);

}  // namespace engine

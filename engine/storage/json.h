#pragma once
// JSON values keep their members in declaration order, so records written from C++ read in the order
// their fields are declared. Parsing and dumping never throw.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

// Nothing when the text is not one complete JSON value. Logs nothing: the caller knows what the text was.
std::optional<Json> ParseJson(std::string_view text);

// Four-space indent, "key": value, no trailing newline; "{}" and "[]" for empty containers.
// Bytes that are not valid UTF-8 in strings are written as U+FFFD.
std::string DumpJsonPretty(const Json& json);

// One line, no spaces: the form for append-only logs.
std::string DumpJsonCompact(const Json& json);

}  // namespace engine

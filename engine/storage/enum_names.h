#pragma once
// Names of enumerations, as written in data files. An enumeration is named by specialising EnumNames<E> with
// the names of its values 0, 1, 2 ... in order; the record reader and writer (record_json.h) then read and
// write it by name.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

namespace engine {

template <typename E>
struct EnumNames;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::names.size(); };

// The value's name; empty for a value outside the enumeration.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<std::int64_t>(value);
    const auto& names = EnumNames<E>::names;
    if (index < 0 || index >= static_cast<std::int64_t>(names.size())) return {};
    return names[static_cast<std::size_t>(index)];
}

template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    const auto& names = EnumNames<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

template <NamedEnum E>
constexpr std::optional<E> EnumFromIndex(std::int64_t index) {
    if (index < 0 || index >= static_cast<std::int64_t>(EnumNames<E>::names.size())) return std::nullopt;
    return static_cast<E>(index);
}

template <NamedEnum E>
constexpr std::size_t EnumCount() {
    return EnumNames<E>::names.size();
}

}  // namespace engine

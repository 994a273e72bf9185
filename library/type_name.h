#pragma once
// Readable type names for classes that log their own type: each such class declares
//   static constexpr std::string_view kTypeName = "GameManager";
#include <string>
#include <string_view>

namespace studio {

template <typename T>
concept HasTypeName = requires { std::string_view{T::kTypeName}; };

template <HasTypeName T>
std::string TypeNameOf() {
    return std::string(T::kTypeName);
}

}  // namespace studio

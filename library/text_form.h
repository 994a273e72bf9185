#pragma once
// The text form of a value for log lines: strings as they are, everything else as a stream writes it.
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace studio {

template <typename T>
std::string TextForm(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

}  // namespace studio

#pragma once
// The words of an enumeration value as the quest texts show them: a blank goes before every capital A-Z that
// directly follows a letter, a digit or an underscore, so UpgradeMiniBot reads "Upgrade Mini Bot" and area2
// stays one word. A value outside the enumeration reads as its number.
#include <string>
#include <string_view>

#include "core/design/enum_names.h"

namespace gameplay {

std::string SplitWords(std::string_view name);

template <NamedEnum E>
std::string DisplayName(E value) {
    const std::string_view name = EnumName(value);
    if (name.empty()) return std::to_string(static_cast<long long>(value));
    return SplitWords(name);
}

}  // namespace gameplay

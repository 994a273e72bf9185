#pragma once
// The twelve currencies. whiteFragment to brokenEggs (6 to 11) are the special currencies, whiteFragment to
// redFragment (6 to 10) the fragments.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/design/enum_names.h"

namespace gameplay {

enum class ResourceType : int32_t {
    Gems = 0,
    Meat = 1,
    Teeth = 2,
    Xp = 3,
    Skipit = 4,
    Gears = 5,
    whiteFragment = 6,
    purpleFragment = 7,
    greenFragment = 8,
    blueFragment = 9,
    redFragment = 10,
    brokenEggs = 11,
};

template <>
struct EnumNames<ResourceType> {
    static constexpr std::array<std::string_view, 12> names = {
        "Gems",          "Meat",           "Teeth",         "Xp",           "Skipit",      "Gears",
        "whiteFragment", "purpleFragment", "greenFragment", "blueFragment", "redFragment", "brokenEggs"};
};

}  // namespace gameplay

#pragma once
// Selects one of the black market's eleven upgrades, or (level) the market's own level. The market's menu
// row class names it as its own BMUpgradeType.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/design/enum_names.h"

namespace gameplay {

enum class BMUpgradeType : int32_t {
    turboSpeed = 0,
    stomach = 1,
    hullUp = 2,
    strongThread = 3,
    fridge = 4,
    hullArmor = 5,
    slowSilk = 6,
    hullRegen = 7,
    xpBonus = 8,
    minePower = 9,
    farTentacles = 10,
    level = 11,
};

template <>
struct EnumNames<BMUpgradeType> {
    static constexpr std::array<std::string_view, 12> names = {
        "turboSpeed", "stomach",   "hullUp",  "strongThread", "fridge",       "hullArmor",
        "slowSilk",   "hullRegen", "xpBonus", "minePower",    "farTentacles", "level"};
};

}  // namespace gameplay

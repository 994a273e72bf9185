#pragma once
// Selects one of the spider's seven upgrades (a player-upgrade menu row, a quest objective). The menu row
// class names it as its own UpgradeType.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/design/enum_names.h"

namespace gameplay {

enum class PlayerUpgradeType : int32_t {
    catchingSpeed = 0,
    cargoCapacity = 1,
    catchingTentacles = 2,
    groupAttack = 3,
    moveSpeed = 4,
    catchingRadius = 5,
    maxHealth = 6,
};

template <>
struct EnumNames<PlayerUpgradeType> {
    static constexpr std::array<std::string_view, 7> names = {"catchingSpeed", "cargoCapacity",  "catchingTentacles",
                                                              "groupAttack",   "moveSpeed",      "catchingRadius",
                                                              "maxHealth"};
};

}  // namespace gameplay

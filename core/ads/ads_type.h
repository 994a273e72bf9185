#pragma once
// What a rewarded video is for. The name of each value is the placement given to the mediation facade.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/design/enum_names.h"

namespace gameplay {

enum class AdsType : int32_t {
    chestGems = 0,
    chestMoney = 1,
    chestMeat = 2,
    chestClaws = 3,
    skipMission = 4,
    powerUpDamage = 5,
    powerUpRessources = 6,
    powerUpXP = 7,
    chestGreenFragment = 8,
    chestPurpleFragment = 9,
    chestBlueFragment = 10,
    chestRedFragment = 11,
    playerUpgrade = 12,
    BMUpgrade = 13,
    farmUpgrade = 14,
    botUpgrade = 15,
};

template <>
struct EnumNames<AdsType> {
    static constexpr std::array<std::string_view, 16> names = {
        "chestGems",          "chestMoney",          "chestMeat",         "chestClaws",
        "skipMission",        "powerUpDamage",       "powerUpRessources", "powerUpXP",
        "chestGreenFragment", "chestPurpleFragment", "chestBlueFragment", "chestRedFragment",
        "playerUpgrade",      "BMUpgrade",           "farmUpgrade",       "botUpgrade"};
};

}  // namespace gameplay

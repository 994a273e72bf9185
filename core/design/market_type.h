#pragma once
// The market that owns an upgradable property; its name is the first part of the property's level keys.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/design/enum_names.h"

namespace gameplay {

enum class MarketType : int32_t {
    PlayerUpgrade = 0,
    BlackMarket = 1,
    BotMarket = 2,
    FarmMarket = 3,
    SmallMeatFarm = 4,
    PurpleFarm = 5,
    Exchanger = 6,
};

template <>
struct EnumNames<MarketType> {
    static constexpr std::array<std::string_view, 7> names = {
        "PlayerUpgrade", "BlackMarket", "BotMarket", "FarmMarket", "SmallMeatFarm", "PurpleFarm", "Exchanger"};
};

}  // namespace gameplay

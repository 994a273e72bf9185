#pragma once
// The sections of the exchange popup that opens when a currency is lacking.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/design/enum_names.h"
#include "core/economy/resource_type.h"

namespace gameplay {

enum class PopUpIAPType : int32_t {
    meatExchange = 0,
    clawsExchange = 1,
    skipIt = 2,
    crystals = 3,
    gemsExchange = 4,
    purpleFragmentExchange = 5,
    greenFragmentExchange = 6,
    blueFragmentExchange = 7,
    redFragmentExchange = 8,
};

template <>
struct EnumNames<PopUpIAPType> {
    static constexpr std::array<std::string_view, 9> names = {
        "meatExchange",           "clawsExchange",         "skipIt",
        "crystals",               "gemsExchange",          "purpleFragmentExchange",
        "greenFragmentExchange",  "blueFragmentExchange",  "redFragmentExchange"};
};

// The section that offers `type`; none for the currencies that are never sold (Xp, Gears, white fragments,
// broken eggs).
inline std::optional<PopUpIAPType> PopUpSectionFor(ResourceType type) {
    switch (type) {
        case ResourceType::Gems: return PopUpIAPType::crystals;
        case ResourceType::Meat: return PopUpIAPType::meatExchange;
        case ResourceType::Teeth: return PopUpIAPType::clawsExchange;
        case ResourceType::Skipit: return PopUpIAPType::skipIt;
        case ResourceType::purpleFragment: return PopUpIAPType::purpleFragmentExchange;
        case ResourceType::greenFragment: return PopUpIAPType::greenFragmentExchange;
        case ResourceType::blueFragment: return PopUpIAPType::blueFragmentExchange;
        case ResourceType::redFragment: return PopUpIAPType::redFragmentExchange;
        default: return std::nullopt;
    }
}

}  // namespace gameplay

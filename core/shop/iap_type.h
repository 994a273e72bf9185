#pragma once
// The kinds of shop offer. The numbers are kept: they name the offers in stored keys, analytics and pack
// grants.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/design/enum_names.h"

namespace gameplay {

enum class IAP_Type : int32_t {
    smallBundle = 0,
    mediumBunlde = 1,
    largeBunlde = 2,
    gemsPack100 = 3,
    gemsPack300 = 4,
    gemsPack700 = 5,
    gemsPack2000 = 6,
    gemsPack4500 = 7,
    gemsPack10000 = 8,
    oneTimeOffer = 9,
    skipit10 = 10,
    skipit300 = 11,
    skipit1500 = 12,
    premiumOffer = 13,
    starterPack = 14,
    limitedPack = 15,
};

template <>
struct EnumNames<IAP_Type> {
    static constexpr std::array<std::string_view, 16> names = {
        "smallBundle",   "mediumBunlde",  "largeBunlde",  "gemsPack100", "gemsPack300",  "gemsPack700",
        "gemsPack2000",  "gemsPack4500",  "gemsPack10000", "oneTimeOffer", "skipit10",    "skipit300",
        "skipit1500",    "premiumOffer",  "starterPack",  "limitedPack"};
};

}  // namespace gameplay

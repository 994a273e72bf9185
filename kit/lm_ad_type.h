/*
 * Lists the ad kinds and gives each a printable name by its position.
 */
#pragma once
#include <array>
#include <string_view>

namespace kit {

enum class LMAdType { Interstitial = 0, Rewarded, Banner, MREC, AppOpen, CROSSPROMO, AUDIOADS, INGAMEADS, OFFLINE, SPONSORED };

// The enum, this list and the names below must keep the same order and length when a kind is
// added.
inline constexpr std::array<LMAdType, 10> kAllAdTypes{
    LMAdType::Interstitial, LMAdType::Rewarded,  LMAdType::Banner,    LMAdType::MREC,    LMAdType::AppOpen,
    LMAdType::CROSSPROMO,   LMAdType::AUDIOADS,  LMAdType::INGAMEADS, LMAdType::OFFLINE, LMAdType::SPONSORED};

constexpr std::string_view AdTypeName(LMAdType t) {
    constexpr std::array<std::string_view, 10> names{"Interstitial", "Rewarded", "Banner",    "MREC",    "AppOpen",
                                                     "CROSSPROMO",   "AUDIOADS", "INGAMEADS", "OFFLINE", "SPONSORED"};
    // The value is the index: Banner is 2 and picks the third name.
    return names[static_cast<size_t>(t)];
}

}  // namespace kit

/*
 * Maps the event enums to the words used in event ids, through one bounds-checked table lookup
 * shared by the three functions.
 */
#include "kit/lm_analytics_types.h"

#include <array>

namespace kit {

namespace {
// The enums count from 1 and the arrays from 0, hence the minus one: AdAction::Show is 6 and reads
// names[5], "Show". The lower bound is tested first, so a negative value never reaches the
// unsigned cast; 0 or N + 1 gives "Undefined".
template <size_t N>
std::string_view Pick(const std::array<std::string_view, N>& names, int value) {
    return value >= 1 && static_cast<size_t>(value) <= N ? names[static_cast<size_t>(value) - 1] : "Undefined";
}
}  // namespace

std::string_view LevelStatusName(LevelStatus status) {
    static constexpr std::array<std::string_view, 3> names{"Start", "Complete", "Fail"};
    return Pick(names, static_cast<int>(status));
}

std::string_view AdActionName(AdAction action) {
    static constexpr std::array<std::string_view, 9> names{"Clicked", "FailedShow", "Loaded",    "Request",   "RewardReceived",
                                                           "Show",    "Undefined",  "Dismissed", "Impression"};
    return Pick(names, static_cast<int>(action));
}

std::string_view AnalyticsAdTypeName(AdType type) {
    static constexpr std::array<std::string_view, 9> names{"Banner", "Interstitial", "OfferWall", "Playable", "RewardedVideo",
                                                           "Video",  "Undefined",    "AppOpen",   "MREC"};
    return Pick(names, static_cast<int>(type));
}

}  // namespace kit

#pragma once
// The attribution module's settings (class "LMAdjustSettings"), read from the module's settings values. The
// legacy token fields fill the trigger lists when those are empty: retention days 1, 3, 5, 7 from
// "AdjustTokenRet1/3/5/7", rewarded counts from the pairs "nbRV1".."nbRV5" / "nbRV1Token".."nbRV5Token"
// (counts 5, 10, 15, 20, 25 when not given), skipping empty tokens and counts not above 0.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kit/lm_module_settings.h"

namespace kit {

struct LMRetentionEventTrigger {
    std::int32_t DayNumber = 0;
    std::string AdjustToken;
};

struct LMAdImpressionEventTrigger {
    std::int32_t Impressions = 0;
    std::string AdjustToken;
};

class LMAdjustSettings {
public:
    std::string AppToken;
    int logLevel = 3;
    bool sendInBackground = true;
    bool setLaunchDeferredDeeplink = true;
    std::string AdjustEventInterID;
    std::string AdjustEventRewardedID;
    std::vector<LMRetentionEventTrigger> RetentionEventTriggers;
    std::vector<LMAdImpressionEventTrigger> RvEventTriggers;
    std::vector<LMAdImpressionEventTrigger> InterstitialEventTriggers;

    static LMAdjustSettings From(const LMModuleSettings* settings);

    std::optional<LMRetentionEventTrigger> GetRetentionEventTrigger(std::int32_t day) const;
    std::optional<LMAdImpressionEventTrigger> GetRvEventTrigger(std::int32_t count) const;
    std::optional<LMAdImpressionEventTrigger> GetInterstitialEventTrigger(std::int32_t count) const;
};

}  // namespace kit

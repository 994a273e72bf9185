#pragma once
// Lifetime revenue of paid ad impressions in the preference key "lm_ltv_ad_impression"; every impression also
// adds to the lifetime value (LMLTVMeasurement).
#include <string>

#include "kit/lm_ad_info.h"

namespace kit {

class LMMediationLtvTracker {
public:
    static constexpr const char* PP_LTV_AD_IMPRESSION = "lm_ltv_ad_impression";

    static void SaveImpressionRevenue(const LMAdInfo& ad);
    static std::string GetImpressionLtv();
    static double GetImpressionLtvValue();
};

}  // namespace kit

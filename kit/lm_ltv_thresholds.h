#pragma once
// Lifetime-value thresholds of the value trackers: a threshold t (single precision dollars) is crossed by an
// impression of revenue r that brought the lifetime impression value to L when L − r < t ≤ L, compared in
// single precision like the thresholds.
#include <string>

namespace kit {

class LMLtvThresholds {
public:
    static bool Crossed(float threshold, double ltv, double revenue);
    // "ad_revenue_" + integer part + "_" + fraction part ("0" when none) + "_usd": 0.01 gives
    // ad_revenue_0_01_usd, 10 gives ad_revenue_10_0_usd.
    static std::string SocialEventName(float threshold);
};

}  // namespace kit

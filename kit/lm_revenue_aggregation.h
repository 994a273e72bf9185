#pragma once
// What the aggregated revenue reports share: the amount reported and whether it still names the ad.
#include <cmath>
#include <cstdint>

namespace kit {

struct LMRevenueAggregation {
    std::int32_t revenueEventFrequency = 1;
    double revenueAmountMultiplier = 1;
    double revenueAmountIncrementer = 0;

    double Amount(double revenue) const {
        return revenueAmountMultiplier * revenue + revenueAmountIncrementer / 100000.0;
    }
    // An aggregate of one impression, unchanged, keeps the ad's network, unit and placement; any other is
    // reported as "aggregated".
    bool KeepsAdFields() const {
        return revenueEventFrequency == 1 && std::trunc(revenueAmountMultiplier) == 1 &&
               std::trunc(revenueAmountIncrementer) == 0;
    }
};

}  // namespace kit

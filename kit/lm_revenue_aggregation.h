#pragma once
// What the aggregated revenue reports share: the amount reported and whether it still names the ad.
#include <cmath>
#include <cstdint>

namespace kit {

struct LMRevenueAggregation {
    std::int32_t frequency = 1;
    double multiplier = 1;
    double incrementer = 0;

    double Amount(double revenue) const { return multiplier * revenue + incrementer / 100000.0; }
    // An aggregate of one impression, unchanged, keeps the ad's network, unit and placement; any other is
    // reported as "aggregated".
    bool KeepsAdFields() const { return frequency == 1 && std::trunc(multiplier) == 1 && std::trunc(incrementer) == 0; }
};

}  // namespace kit

#pragma once
// Lifetime ad revenue in the preference key "lm_ltv" (an invariant real as text); OnNewRevenueTracked belongs
// to the run.
#include <string>

#include "engine/core/event.h"

namespace kit {

class LMLTVMeasurement {
public:
    static constexpr const char* PP_LTV = "lm_ltv";

    static void AddRevenue(double revenue);
    static std::string GetLtv();
    static double GetLtvValue();
    static engine::Event<double>& OnNewRevenueTracked();

    // Reads an invariant real (0 when it does not read) and writes one back.
    static double ParseInvariant(const std::string& text);
    static std::string FormatInvariant(double value);
};

}  // namespace kit

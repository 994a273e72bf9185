/*
 * Tests whether one revenue amount carried a total over a threshold, and builds the event name for
 * that threshold.
 */
#include "kit/lm_ltv_thresholds.h"

#include <charconv>

namespace kit {

bool LMLtvThresholds::Crossed(float threshold, double ltv, double revenue) {
    const float after = static_cast<float>(ltv);
    // With threshold 10 and revenue 0.5, a total of 10.25 was 9.75 before, so it crosses; the next
    // 0.5 starts from 10.25 and does not.
    const float before = static_cast<float>(ltv - revenue);
    return before < threshold && threshold <= after;
}

std::string LMLtvThresholds::SocialEventName(float threshold) {
    char buffer[32];
    // Fixed notation keeps an exponent out of the event name.
    char* end = std::to_chars(buffer, buffer + sizeof buffer, threshold, std::chars_format::fixed).ptr;
    std::string text(buffer, end);
    const auto dot = text.find('.');
    const std::string whole = text.substr(0, dot);
    const std::string fraction = dot == std::string::npos ? "0" : text.substr(dot + 1);
    return "ad_revenue_" + whole + "_" + fraction + "_usd";
}

}  // namespace kit

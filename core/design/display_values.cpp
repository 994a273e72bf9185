/*
 * Shortens an amount to a scaled number with a suffix and turns a part of a whole into a clamped
 * bar fill, keeping no state between calls.
 */
#include "core/design/display_values.h"

#include <array>
#include <cmath>

#include "engine/text/number_format.h"

namespace gameplay {

std::string ConvertValue(double value, std::string_view F, std::string_view firstDecimal) {
    struct Step {
        float threshold;
        double divisor;
        std::string_view suffix;
    };
    // Largest first.
    static constexpr std::array<Step, 5> kSteps = {{{1e15f, 1e15, "Q"},
                                                    {1e12f, 1e12, "T"},
                                                    {1e9f, 1e9, "B"},
                                                    {1e6f, 1e6, "M"},
                                                    {1e3f, 1e3, "K"}}};
    // The first match wins, so 2 500 000 passes over Q, T and B and becomes 2.5 with "M"; NaN
    // matches no step.
    for (const Step& step : kSteps)
        if (value >= static_cast<double>(step.threshold))
            return engine::NumberFormat::Format(value / step.divisor, F) + std::string(step.suffix);
    return engine::NumberFormat::Format(value, firstDecimal);
}

float BarFill(double part, double whole) {
    if (!(whole > 0)) return part >= whole && !std::isnan(part) ? 1.0f : 0.0f;
    const double fill = part / whole;
    // Negated so that NaN, as from infinity over infinity, also gives an empty bar.
    if (!(fill > 0)) return 0.0f;
    return fill >= 1 ? 1.0f : static_cast<float>(fill);
}

}  // namespace gameplay

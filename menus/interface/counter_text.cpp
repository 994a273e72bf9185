/*
 * Tries the steps from the top and formats with the first one the value reaches, or unscaled if it
 * reaches none.
 */
#include "menus/interface/counter_text.h"

#include <array>

#include "engine/text/number_format.h"

namespace gameplay {

std::string CounterText::ConvertValue(double value, std::string_view F, std::string_view firstDecimal) {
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
    // 2500000 misses 1e9 but reaches 1e6, giving 2.5 and, in "F2", "2.50M". In ascending order
    // everything from 1000 up would stop at "K".
    for (const Step& step : kSteps)
        if (value >= static_cast<double>(step.threshold))
            return engine::NumberFormat::Format(value / step.divisor, F) + std::string(step.suffix);
    return engine::NumberFormat::Format(value, firstDecimal);
}

}  // namespace gameplay

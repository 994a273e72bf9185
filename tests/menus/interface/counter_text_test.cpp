/*
 * Checks that CounterText::ConvertValue prints values below 1000, negatives included, unscaled in
 * the second format, and larger ones in the first format with a suffix.
 */
#include "menus/interface/counter_text.h"

#include <gtest/gtest.h>

using namespace gameplay;

namespace {

TEST(CounterText, ScalesFromAThousandWithTheSuffixChosenBeforeRounding) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {999, "999"},        {1000, "1.00K"},      {1.5e6, "1.50M"},       {999999, "1000.00K"},
        {-5000, "-5000"},    {8.61e12, "8.61T"},   {999999995904, "1.00T"}, {2.5e15, "2.50Q"},
    };
    for (const auto& c : cases) EXPECT_EQ(CounterText::ConvertValue(c.value, "F2", "F0"), c.text) << c.value;
}

}  // namespace

/*
 * Checks that UIManager::ConvertValue scales numbers to K, M, B, T or Q, with rows on both sides
 * of the suffix limits.
 */
#include <gtest/gtest.h>

#include "menus/interface/ui_manager.h"

using namespace gameplay;

namespace {

// The T and Q limits are 1e12 and 1e15 rounded to float, 999999995904 and 999999986991104; one
// less still gets the smaller suffix and prints as 1000.00.
TEST(NumberSuffix, ScalesFromAThousandWithTheSuffixChosenBeforeRounding) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1.00K"},
        {999999, "1000.00K"},
        {1.5e6, "1.50M"},
        {999999999, "1000.00M"},
        {1e9, "1.00B"},
        {999999995903, "1000.00B"},
        {999999995904, "1.00T"},
        {8.61e12, "8.61T"},
        {999999986991103, "1000.00T"},
        {999999986991104, "1.00Q"},
        {2.5e15, "2.50Q"},
        {-5000, "-5000"},
    };
    for (const auto& c : cases) EXPECT_EQ(UIManager::ConvertValue(c.value, "F2", "F0"), c.text) << c.value;
}

}  // namespace

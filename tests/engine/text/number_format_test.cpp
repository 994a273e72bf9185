/*
 * Runs numbers through NumberFormat::Format and compares the text exactly, using one table for
 * doubles and one for floats. The tables are separate because the two types reach different
 * shortest decimal forms, and both rounding and the general format start from that form. A last
 * test feeds in formats the formatter does not know and expects the general form plus one warning.
 * The double cases check the opposite as well: a known format leaves the log empty.
 */
#include "engine/text/number_format.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/log/log.h"

namespace engine {
namespace {

struct DoubleCase {
    double value;
    const char* format;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DoubleCase. Without it a failing case would be shown as raw bytes, pointers included.
void PrintTo(const DoubleCase& c, std::ostream* os) { *os << c.value << " \"" << c.format << "\""; }

class NumberFormatDouble : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(NumberFormatDouble, FormatsAsExpected) {
    const DoubleCase& c = GetParam();
    // The capture has to exist before Format runs, or a warning from that call would be missed by
    // the check below.
    LogCapture capture;
    EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected);
    EXPECT_TRUE(capture->Messages().empty()) << "known formats log nothing";
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The double nearest 1.005 lies slightly below it, so rounding the binary value to two places
// would give 1.00; rounding the shortest text "1.005" gives 1.01. In digit patterns a comma after
// the last digit place divides by a thousand: "0,," turns 123456789 into 123.456789 and prints
// 123, and "#,##0," turns 1234567 into 1234.567 and prints 1,235. The sign of a negative that
// rounds to zero depends on the kind of format: -0.001 with "F2" prints -0.00, but -0.4 with the
// pattern "0" prints 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberFormatDouble,
    ::testing::Values(
        // Ties go away from zero on the shortest decimal form, not on the binary value.
        DoubleCase{2.5, "F0", "3"}, DoubleCase{3.5, "F0", "4"}, DoubleCase{-2.5, "F0", "-3"},
        DoubleCase{0.5, "F0", "1"}, DoubleCase{0.125, "F2", "0.13"}, DoubleCase{1.005, "F2", "1.01"},
        DoubleCase{2.675, "F2", "2.68"}, DoubleCase{1.45, "F1", "1.5"}, DoubleCase{-0.125, "F2", "-0.13"},
        DoubleCase{1.0049, "F2", "1.00"}, DoubleCase{0.05, "F0", "0"}, DoubleCase{0.04, "F1", "0.0"},
        // Carries through nines into a new leading digit.
        DoubleCase{9.995, "F2", "10.00"}, DoubleCase{999.9996, "F3", "1000.000"}, DoubleCase{0.96, "F0", "1"},
        // Large values keep every integer digit.
        DoubleCase{8.61e12, "F0", "8610000000000"}, DoubleCase{8.61e12, "F2", "8610000000000.00"},
        DoubleCase{1e21, "F0", "1000000000000000000000"}, DoubleCase{123456789.125, "F2", "123456789.13"},
        // Padding, defaults, negatives. Negative values that round to zero keep their sign ("-0"),
        // as the managed runtime's current versions print them.
        DoubleCase{12.0, "F", "12.00"}, DoubleCase{1.5, "F9", "1.500000000"}, DoubleCase{0.0, "F2", "0.00"},
        DoubleCase{-1234.5678, "F2", "-1234.57"}, DoubleCase{-0.0, "F0", "-0"}, DoubleCase{-0.001, "F2", "-0.00"},
        DoubleCase{1e-7, "F3", "0.000"}, DoubleCase{2.5, "f0", "3"},
        // Grouped thousands.
        DoubleCase{1234567.5, "N0", "1,234,568"}, DoubleCase{-1234567.891, "N2", "-1,234,567.89"},
        DoubleCase{999.5, "N0", "1,000"}, DoubleCase{100.0, "N0", "100"}, DoubleCase{0.0, "N2", "0.00"},
        DoubleCase{1000.0, "N1", "1,000.0"}, DoubleCase{8.61e12, "N0", "8,610,000,000,000"},
        DoubleCase{123456.0, "N", "123,456.00"}, DoubleCase{-999.0, "N0", "-999"},
        // General: shortest round-trip text; scientific below 1E-04 and past 17 integer digits.
        DoubleCase{0.1, "G", "0.1"}, DoubleCase{0.1 + 0.2, "", "0.30000000000000004"}, DoubleCase{1.5, "", "1.5"},
        DoubleCase{-60.0, "G", "-60"}, DoubleCase{1e21, "G", "1E+21"}, DoubleCase{1e21, "g", "1e+21"},
        DoubleCase{1e16, "G", "10000000000000000"}, DoubleCase{1e17, "G", "1E+17"},
        DoubleCase{123456789012345680.0, "G", "1.2345678901234568E+17"}, DoubleCase{8.61e12, "G", "8610000000000"},
        DoubleCase{0.0001, "G", "0.0001"}, DoubleCase{0.00001, "G", "1E-05"}, DoubleCase{1.5e-300, "G", "1.5E-300"},
        DoubleCase{std::numeric_limits<double>::max(), "R", "1.7976931348623157E+308"},
        DoubleCase{0.0, "G", "0"}, DoubleCase{-0.0, "G", "-0"}, DoubleCase{0.1, "G0", "0.1"},
        // General with a precision: significant digits of the exact value.
        DoubleCase{12345.6789, "G7", "12345.68"}, DoubleCase{123456789.0, "G7", "1.234568E+08"},
        DoubleCase{0.1, "G17", "0.10000000000000001"}, DoubleCase{1234.5, "G3", "1.23E+03"},
        DoubleCase{100.0, "G3", "100"},
        // Digit patterns.
        DoubleCase{1234.567, "0", "1235"}, DoubleCase{2.25, "0.0", "2.3"}, DoubleCase{1.005, "0.00", "1.01"},
        DoubleCase{1.0, "0.00", "1.00"}, DoubleCase{1.5, "#.##", "1.5"}, DoubleCase{0.5, "#.##", ".5"},
        DoubleCase{0.0, "#.##", ""}, DoubleCase{0.0, "#", ""}, DoubleCase{1.0, "0.##", "1"},
        DoubleCase{1234567.891, "#,##0.0#", "1,234,567.89"}, DoubleCase{5.0, "00", "05"},
        DoubleCase{5.0, "0,000", "0,005"}, DoubleCase{-1.25, "0.0", "-1.3"}, DoubleCase{-0.4, "0", "0"},
        DoubleCase{-0.0, "0.0", "0.0"}, DoubleCase{123456789.0, "0,,", "123"}, DoubleCase{1234567.0, "#,##0,", "1,235"},
        // Non-finite values ignore the format.
        DoubleCase{std::numeric_limits<double>::quiet_NaN(), "F2", "NaN"}, DoubleCase{kInfinity, "N0", "Infinity"},
        DoubleCase{-kInfinity, "G", "-Infinity"}, DoubleCase{-kInfinity, "0.0", "-Infinity"}));

// The value stays a float so that the call passes a float. Widened to double first, 0.1f would
// have the shortest form 0.10000000149011612 instead of 0.1.
struct FloatCase {
    float value;
    const char* format;
    const char* expected;
};

void PrintTo(const FloatCase& c, std::ostream* os) { *os << c.value << "f \"" << c.format << "\""; }

class NumberFormatFloat : public ::testing::TestWithParam<FloatCase> {};

TEST_P(NumberFormatFloat, FormatsFromTheFloatsOwnShortestForm) {
    const FloatCase& c = GetParam();
    EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected);
}

// 123456789.0f is stored as 123456792, and the shortest digits that identify that float are
// 1.2345679E8, hence 123456790. "G9" asks for digits of the exact value instead, so 0.1f shows its
// error as 0.100000001.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberFormatFloat,
    ::testing::Values(FloatCase{0.1f, "G", "0.1"}, FloatCase{0.1f, "F9", "0.100000000"}, FloatCase{1.1f, "F2", "1.10"},
                      FloatCase{2.5f, "F0", "3"}, FloatCase{0.125f, "F2", "0.13"}, FloatCase{1.005f, "F2", "1.01"},
                      FloatCase{-0.3f, "F1", "-0.3"}, FloatCase{1234567.0f, "N0", "1,234,567"},
                      // Scientific past 9 integer digits for a float.
                      FloatCase{123456789.0f, "", "123456790"}, FloatCase{1e10f, "G", "1E+10"},
                      FloatCase{0.1f, "0.00", "0.10"}, FloatCase{0.1f, "G9", "0.100000001"}));

// An unknown format is not an error for the caller: the number is still printed, in the general
// form, and the warning names the format that was refused.
TEST(NumberFormat, UnknownFormatFallsBackToGeneralWithAWarning) {
    struct Case {
        const char* format;
        const char* expected;
    };
    // Several of these begin like a valid format, so a match on the first letter or digit is not
    // enough: "F1x" has trailing text, "F100" a precision that is refused, and "0.0.0" a second
    // decimal point.
    for (const Case& c : {Case{"X2", "1234.5"}, Case{"P", "1234.5"}, Case{"0.0%", "1234.5"}, Case{"F1x", "1234.5"},
                          Case{"F100", "1234.5"}, Case{"0.0.0", "1234.5"}, Case{",", "1234.5"}}) {
        // A fresh capture for each format keeps earlier warnings out of the comparison, which
        // demands exactly one message and its full text.
        LogCapture capture;
        EXPECT_EQ(NumberFormat::Format(1234.5, c.format), c.expected) << c.format;
        EXPECT_EQ(capture->Messages(LogLevel::Warning),
                  std::vector<std::string>{"NumberFormat: unknown format \"" + std::string(c.format) +
                                           "\", using the general format"})
            << c.format;
    }
}

}  // namespace
}  // namespace engine

#pragma once
// The number format of the game's counters: below 1000 the value in `firstDecimal` ("F0"), else divided by
// the largest of 1e3, 1e6, 1e9, 1e12, 1e15 that it reaches, in format `F` ("F2"), suffixed "K", "M", "B", "T"
// or "Q". The thresholds are those powers of ten as 32-bit reals (1e12 is 999999995904), and the suffix is
// chosen before rounding, so 999 999 reads "1000.00K". Negative values are never scaled.
#include <string>
#include <string_view>

namespace gameplay {

class CounterText {
public:
    static std::string ConvertValue(double value, std::string_view F, std::string_view firstDecimal);
};

}  // namespace gameplay

#pragma once
// How the game shows amounts: the number format of every counter and the fill of every bar.
#include <string>
#include <string_view>

namespace gameplay {

// The game's number format: below 1000 the value in `firstDecimal` ("F0"), else divided by the largest of
// 1e3, 1e6, 1e9, 1e12, 1e15 that it reaches, in format `F` ("F2"), suffixed "K", "M", "B", "T" or "Q". The
// thresholds are those powers of ten as 32-bit reals (1e12 is 999999995904), and the suffix is chosen
// before rounding, so 999 999 reads "1000.00K". Negative values are never scaled.
std::string ConvertValue(double value, std::string_view F, std::string_view firstDecimal);

// `part` of `whole` as a fill in 0..1; a whole of 0 or less reads full when reached, else empty.
float BarFill(double part, double whole);

}  // namespace gameplay

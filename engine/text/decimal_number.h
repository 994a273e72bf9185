#pragma once
// A finite number held as decimal digits, for text formatting: value = ±0.d1d2d3… × 10^scale.
// The digit string has no leading or trailing zeros; zero has no digits (and keeps its sign).
#include <string>

namespace engine {

class DecimalNumber {
public:
    DecimalNumber() = default;

    // The shortest digit string that reads back as the same value (std::to_chars). A float uses its own
    // shortest form, so 0.1f gives the digits of 0.1 and not those of the widened double.
    static DecimalNumber Shortest(double value);
    static DecimalNumber Shortest(float value);
    // The exact binary value correctly rounded to `digits` significant digits (1 or more).
    static DecimalNumber Significant(double value, int digits);
    static DecimalNumber Significant(float value, int digits);

    bool Negative() const { return negative_; }
    bool IsZero() const { return digits_.empty(); }
    const std::string& Digits() const { return digits_; }
    int Scale() const { return scale_; }

    // Keeps `count` significant digits (zero or fewer leaves zero or a single carried digit) and rounds the
    // dropped part half away from zero, looking only at the digits held: 1.005 held as "1005" rounds to 1.01.
    void RoundToDigits(int count);
    // Rounds to `decimals` places after the decimal point, with the same rule.
    void RoundToDecimals(int decimals) { RoundToDigits(scale_ + decimals); }
    // Multiplies by 10^delta.
    void ShiftScale(int delta);

    // The digit at `position` (from 0) after the decimal point; '0' where no digit is held.
    char DigitAfterPoint(int position) const;
    // The integer part's digits, without leading zeros; empty when the integer part is zero.
    std::string IntegerDigits() const;

private:
    static DecimalNumber FromScientific(const char* first, const char* last);
    void Normalise();

    bool negative_ = false;
    std::string digits_;
    int scale_ = 0;
};

}  // namespace engine

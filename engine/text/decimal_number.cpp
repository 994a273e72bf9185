/*
 * Turns a finite float or double into a sign, a digit string and a power of ten by having
 * std::to_chars write scientific text and then parsing it. From there on everything works on
 * characters: rounding carries through the string, scaling moves only the exponent, and the
 * readers find a digit by its distance from the decimal point. Parsing and rounding both end in
 * Normalise, so an empty string with scale 0 stays the one form of zero.
 */
#include "engine/text/decimal_number.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <system_error>

namespace engine {

namespace {

// Room for a sign, 100 significant digits, a point and an exponent.
constexpr int kBufferSize = 128;
// A sign, 100 digits, a point and an exponent such as e-308 take 107 characters, so this limit
// fits kBufferSize.
constexpr int kMaxSignificantDigits = 100;

}  // namespace

DecimalNumber DecimalNumber::FromScientific(const char* first, const char* last) {
    // Parses what std::to_chars writes in scientific form: [-]d[.ddd]e±dd.
    DecimalNumber number;
    const char* p = first;
    if (p != last && *p == '-') {
        number.negative_ = true;
        ++p;
    }
    int integerDigits = 0;
    bool inFraction = false;
    for (; p != last && *p != 'e'; ++p) {
        if (*p == '.') {
            inFraction = true;
            continue;
        }
        number.digits_.push_back(*p);
        if (!inFraction) ++integerDigits;
    }
    int exponent = 0;
    if (p != last) {
        ++p;  // 'e'
        // std::from_chars accepts a minus sign but not a plus, which would leave the exponent at
        // 0.
        if (p != last && *p == '+') ++p;
        std::from_chars(p, last, exponent);
    }
    // The scale puts the point before the first digit: 1.25e+02 has one integer digit and exponent
    // 2, so it is held as 0.125 × 10^3.
    number.scale_ = exponent + integerDigits;
    number.Normalise();
    return number;
}

DecimalNumber DecimalNumber::Shortest(double value) {
    assert(std::isfinite(value) && "DecimalNumber holds finite values only");
    char buffer[kBufferSize];
    auto result = std::to_chars(buffer, buffer + kBufferSize, value, std::chars_format::scientific);
    assert(result.ec == std::errc());
    return FromScientific(buffer, result.ptr);
}

DecimalNumber DecimalNumber::Shortest(float value) {
    assert(std::isfinite(value) && "DecimalNumber holds finite values only");
    char buffer[kBufferSize];
    auto result = std::to_chars(buffer, buffer + kBufferSize, value, std::chars_format::scientific);
    assert(result.ec == std::errc());
    return FromScientific(buffer, result.ptr);
}

DecimalNumber DecimalNumber::Significant(double value, int digits) {
    assert(std::isfinite(value) && "DecimalNumber holds finite values only");
    assert(digits >= 1 && digits <= kMaxSignificantDigits);
    char buffer[kBufferSize];
    // The precision of to_chars counts digits after the point, and one more stands before it.
    auto result = std::to_chars(buffer, buffer + kBufferSize, value, std::chars_format::scientific, digits - 1);
    assert(result.ec == std::errc());
    return FromScientific(buffer, result.ptr);
}

DecimalNumber DecimalNumber::Significant(float value, int digits) {
    assert(std::isfinite(value) && "DecimalNumber holds finite values only");
    assert(digits >= 1 && digits <= kMaxSignificantDigits);
    char buffer[kBufferSize];
    auto result = std::to_chars(buffer, buffer + kBufferSize, value, std::chars_format::scientific, digits - 1);
    assert(result.ec == std::errc());
    return FromScientific(buffer, result.ptr);
}

void DecimalNumber::Normalise() {
    size_t leading = digits_.find_first_not_of('0');
    if (leading == std::string::npos) {
        digits_.clear();
        scale_ = 0;
        return;
    }
    digits_.erase(0, leading);
    // Each leading zero removed moves the point: "05" with scale 1 becomes "5" with scale 0.
    // Trailing zeros leave the scale alone.
    scale_ -= static_cast<int>(leading);
    digits_.erase(digits_.find_last_not_of('0') + 1);
}

void DecimalNumber::RoundToDigits(int count) {
    if (digits_.empty() || count >= static_cast<int>(digits_.size())) return;
    // The first dropped place is then an unheld zero, so nothing can carry: 0.04 to no decimals
    // asks for -1 digits and gives zero.
    if (count < 0) {
        digits_.clear();
        scale_ = 0;
        return;
    }
    bool roundUp = digits_[static_cast<size_t>(count)] >= '5';
    digits_.resize(static_cast<size_t>(count));
    if (roundUp) {
        int i = count - 1;
        for (; i >= 0 && digits_[static_cast<size_t>(i)] == '9'; --i) digits_[static_cast<size_t>(i)] = '0';
        if (i >= 0) {
            ++digits_[static_cast<size_t>(i)];
        } else {
            // All kept digits were nines, or none were kept: 9.99 to two digits becomes "100" with
            // scale 2, and 0.7 to no digits becomes 1.
            digits_.insert(digits_.begin(), '1');
            ++scale_;
        }
    }
    Normalise();
}

void DecimalNumber::ShiftScale(int delta) {
    // Zero must keep scale 0.
    if (!digits_.empty()) scale_ += delta;
}

char DecimalNumber::DigitAfterPoint(int position) const {
    // For 0.05, held as "5" with scale -1, position 0 gives index -1 and so '0', and position 1
    // gives '5'.
    long index = static_cast<long>(scale_) + position;
    if (index < 0 || index >= static_cast<long>(digits_.size())) return '0';
    return digits_[static_cast<size_t>(index)];
}

std::string DecimalNumber::IntegerDigits() const {
    if (scale_ <= 0) return {};
    std::string integer = digits_.substr(0, static_cast<size_t>(scale_));
    // Puts back trailing zeros that Normalise removed: 1200 is held as "12" with scale 4.
    integer.append(static_cast<size_t>(scale_) - integer.size(), '0');
    return integer;
}

}  // namespace engine

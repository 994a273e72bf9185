/*
 * Writes a float or double as text according to a short format string, without consulting the
 * locale. FormatValue answers NaN and the infinities itself, parses the format into a
 * FormatRequest, then turns the value into a DecimalNumber for the general, fixed or custom
 * writer. The digits are the shortest ones that read back as the same value, except for a general
 * format with a precision, which rounds the exact binary value. A format that cannot be parsed
 * logs a warning and gives the general form.
 */
#include "engine/text/number_format.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/log/log.h"
#include "engine/text/decimal_number.h"

namespace engine {

namespace {

constexpr int kDefaultDecimals = 2;
// Must stay within the 100 significant digits that DecimalNumber::Significant accepts.
constexpr int kMaxPrecision = 99;
// Largest integer-part length written without an exponent by the shortest general form.
constexpr int kDoubleGeneralDigits = 17;
// As a float, 1e8 has scale 9 and is written 100000000, while 1e9 has scale 10 and becomes 1E+09.
constexpr int kFloatGeneralDigits = 9;

enum class FormatKind { General, Fixed, Number, Custom };

// What a custom pattern asks for, as counts: "#,##0.0#" gives four integer placeholders, at least
// one integer digit, one to two decimals, and grouping.
struct CustomPattern {
    int integerPlaceholders = 0;
    int minIntegerDigits = 0;  // placeholders from the first '0' up to the point
    int maxDecimals = 0;
    int minDecimals = 0;  // placeholders up to the last '0' after the point
    bool grouping = false;
    int scalingCommas = 0;
};

// The defaults describe the shortest general form, which serves both the empty format and the
// fallback for an unknown one.
struct FormatRequest {
    FormatKind kind = FormatKind::General;
    int precision = -1;  // decimals for F/N; significant digits for G (-1: shortest)
    char exponentChar = 'E';
    CustomPattern pattern;
};

std::optional<CustomPattern> ParseCustomPattern(std::string_view format) {
    CustomPattern pattern;
    bool afterPoint = false;
    bool sawZero = false;
    int pendingCommas = 0;
    int fractionPosition = 0;
    for (char c : format) {
        switch (c) {
        case '0':
        case '#':
            if (afterPoint) {
                ++fractionPosition;
                ++pattern.maxDecimals;
                if (c == '0') pattern.minDecimals = fractionPosition;
                break;
            }
            // A comma means grouping only once another integer placeholder follows it. Commas
            // still pending at the point or the end divide by 1000 each, so "#,##0," does both.
            if (pendingCommas > 0) pattern.grouping = true;
            pendingCommas = 0;
            if (c == '0') sawZero = true;
            ++pattern.integerPlaceholders;
            // After the first '0' a '#' counts too, so "0##" demands three digits.
            if (sawZero) ++pattern.minIntegerDigits;
            break;
        case ',':
            // Commas before any placeholder and after the point change nothing.
            if (!afterPoint && pattern.integerPlaceholders > 0) ++pendingCommas;
            break;
        case '.':
            if (afterPoint) return std::nullopt;
            afterPoint = true;
            break;
        default:
            return std::nullopt;
        }
    }
    pattern.scalingCommas = pendingCommas;
    // A pattern such as "." has no place for a digit.
    if (pattern.integerPlaceholders + pattern.maxDecimals == 0) return std::nullopt;
    return pattern;
}

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::optional<FormatRequest> ParseFormat(std::string_view format) {
    FormatRequest request;
    if (format.empty()) return request;
    // A leading letter selects a standard format; anything else must be a custom pattern.
    if (!IsLetter(format[0])) {
        auto pattern = ParseCustomPattern(format);
        if (!pattern) return std::nullopt;
        request.kind = FormatKind::Custom;
        request.pattern = *pattern;
        return request;
    }
    int precision = -1;
    if (format.size() > 1) {
        precision = 0;
        for (char c : format.substr(1)) {
            if (c < '0' || c > '9') return std::nullopt;
            precision = precision * 10 + (c - '0');
            // Checked at each digit, so the number never exceeds 999 and a long digit string
            // cannot overflow it.
            if (precision > kMaxPrecision) return std::nullopt;
        }
    }
    switch (format[0]) {
    case 'F':
    case 'f':
        request.kind = FormatKind::Fixed;
        request.precision = precision < 0 ? kDefaultDecimals : precision;
        return request;
    case 'N':
    case 'n':
        request.kind = FormatKind::Number;
        request.precision = precision < 0 ? kDefaultDecimals : precision;
        return request;
    case 'G':
    case 'g':
        // G0 means the same as G, the shortest form.
        request.precision = precision <= 0 ? -1 : precision;
        request.exponentChar = format[0] == 'g' ? 'e' : 'E';
        return request;
    case 'R':
    case 'r':
        // A precision after R must be valid but is otherwise ignored.
        request.exponentChar = format[0] == 'r' ? 'e' : 'E';
        return request;
    default:
        return std::nullopt;
    }
}

void AppendGrouped(std::string& out, const std::string& integer) {
    for (size_t i = 0; i < integer.size(); ++i) {
        // A comma goes wherever the digits left are a multiple of three: 1234567 gets one with six
        // left and one with three left.
        if (i > 0 && (integer.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(integer[i]);
    }
}

// The number must already be rounded to `decimals`, since digits beyond that are simply not
// written; missing ones come out as '0'.
void AppendFixed(std::string& out, const DecimalNumber& number, int decimals, bool grouping) {
    std::string integer = number.IntegerDigits();
    if (integer.empty()) integer = "0";
    if (grouping) {
        AppendGrouped(out, integer);
    } else {
        out += integer;
    }
    if (decimals > 0) {
        out.push_back('.');
        for (int i = 0; i < decimals; ++i) out.push_back(number.DigitAfterPoint(i));
    }
}

std::string FormatGeneral(const DecimalNumber& number, int maxIntegerDigits, char exponentChar) {
    std::string out;
    if (number.Negative()) out.push_back('-');
    if (number.IsZero()) {
        out.push_back('0');
        return out;
    }
    const std::string& digits = number.Digits();
    int scale = number.Scale();
    // 0.0001 has scale -3 and is written in full; 0.00001 has scale -4 and becomes 1E-05.
    if (scale > maxIntegerDigits || scale < -3) {
        out.push_back(digits[0]);
        if (digits.size() > 1) {
            out.push_back('.');
            out.append(digits, 1);
        }
        // Scientific form has one digit before the point, where the scale counts from before the
        // first digit.
        int exponent = scale - 1;
        out.push_back(exponentChar);
        out.push_back(exponent < 0 ? '-' : '+');
        std::string exponentDigits = std::to_string(exponent < 0 ? -exponent : exponent);
        if (exponentDigits.size() < 2) out.push_back('0');
        out += exponentDigits;
        return out;
    }
    if (scale <= 0) {
        out += "0.";
        out.append(static_cast<size_t>(-scale), '0');
        out += digits;
        return out;
    }
    out += number.IntegerDigits();
    if (digits.size() > static_cast<size_t>(scale)) {
        out.push_back('.');
        out.append(digits, static_cast<size_t>(scale));
    }
    return out;
}

std::string FormatCustom(DecimalNumber number, const CustomPattern& pattern) {
    // Scaling has to precede rounding, which counts places from the scaled point: 1234567 with
    // "0,.0" becomes 1234.567 and then 1234.6.
    number.ShiftScale(-3 * pattern.scalingCommas);
    number.RoundToDecimals(pattern.maxDecimals);

    std::string integer = number.IntegerDigits();
    // Padding comes before grouping, so 12 with "0,000" gives 0,012. Without a '0' the integer
    // part may stay empty: 0.5 with "#.##" gives .5.
    if (static_cast<int>(integer.size()) < pattern.minIntegerDigits) {
        integer.insert(0, static_cast<size_t>(pattern.minIntegerDigits) - integer.size(), '0');
    }
    std::string fraction;
    for (int i = 0; i < pattern.maxDecimals; ++i) fraction.push_back(number.DigitAfterPoint(i));
    while (static_cast<int>(fraction.size()) > pattern.minDecimals && fraction.back() == '0') fraction.pop_back();

    std::string out;
    // Tested after rounding, so -0.001 with "0.00" gives 0.00 without a sign.
    if (number.Negative() && !number.IsZero()) out.push_back('-');
    if (pattern.grouping) {
        AppendGrouped(out, integer);
    } else {
        out += integer;
    }
    if (!fraction.empty()) {
        out.push_back('.');
        out += fraction;
    }
    return out;
}

// T stays float for floats, so the DecimalNumber overloads work from the float's own digits.
template <typename T>
std::string FormatValue(T value, std::string_view format, int generalDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

    std::optional<FormatRequest> parsed = ParseFormat(format);
    if (!parsed) {
        Log::Warning("NumberFormat: unknown format \"" + std::string(format) + "\", using the general format");
        parsed = FormatRequest{};
    }
    const FormatRequest& request = *parsed;
    switch (request.kind) {
    case FormatKind::General:
        if (request.precision > 0) {
            // The precision also limits the integer part: 1234 with G2 becomes 1.2E+03.
            return FormatGeneral(DecimalNumber::Significant(value, request.precision), request.precision, request.exponentChar);
        } else {
            DecimalNumber number = DecimalNumber::Shortest(value);
            int maxIntegerDigits = std::max(static_cast<int>(number.Digits().size()), generalDigits);
            return FormatGeneral(number, maxIntegerDigits, request.exponentChar);
        }
    case FormatKind::Fixed:
    case FormatKind::Number: {
        // Rounding starts from the shortest digits: 2.675 gives 2.68 with F2, although the binary
        // value lies slightly below the half.
        DecimalNumber number = DecimalNumber::Shortest(value);
        number.RoundToDecimals(request.precision);
        std::string out;
        // The sign survives rounding to zero here: -0.001 with F2 gives -0.00, unlike a custom
        // pattern.
        if (number.Negative()) out.push_back('-');
        AppendFixed(out, number, request.precision, request.kind == FormatKind::Number);
        return out;
    }
    case FormatKind::Custom:
        return FormatCustom(DecimalNumber::Shortest(value), request.pattern);
    }
    return {};
}

}  // namespace

std::string NumberFormat::Format(double value, std::string_view format) {
    return FormatValue(value, format, kDoubleGeneralDigits);
}

std::string NumberFormat::Format(float value, std::string_view format) {
    return FormatValue(value, format, kFloatGeneralDigits);
}

}  // namespace engine

#pragma once
// Numbers as text, the way the game shows them: invariant culture ('.' for the decimal point, ',' between
// groups of three digits), formats named by a letter and a precision or written as a digit pattern.
//
//   "F<n>"  fixed point with n decimals (default 2); "N<n>" the same with grouped thousands.
//           Ties round away from zero on the value's shortest decimal form: 2.5 -> "3", 0.125 "F2" -> "0.13",
//           1.005 "F2" -> "1.01" (the double nearest 1.005 reads back as "1.005").
//           A negative value keeps its sign even when it rounds to zero: -0.0 "F0" -> "-0", -0.001 "F2" -> "-0.00".
//   "G", "R", ""  the shortest text that reads back as the same value; scientific ("1E+21", "1E-05") when the
//           decimal exponent is below -4 or the integer part would need more than max(17, digits) digits
//           (9 for a float). -0.0 gives "-0".
//   "G<n>"  n significant digits of the exact value, scientific when the exponent reaches n.
//   custom  digit patterns built from '0' (digit always shown), '#' (digit when significant), one '.', and ','
//           between placeholders (grouping) or right before the point or the end (divide by 1000 each):
//           "0", "0.0", "0.00", "#.##", "#,##0.0#". Same rounding; a result that rounds to zero has no sign.
//           0 with "#" or "#.##" is the empty text, as those patterns ask for no digit at all.
//   NaN and infinities read "NaN", "Infinity" and "-Infinity" whatever the format.
// Any other format logs a warning and uses the general format.
#include <string>
#include <string_view>

namespace engine {

class NumberFormat {
public:
    static std::string Format(double value, std::string_view format = {});
    // A float is formatted from its own shortest decimal form: 0.1f gives "0.1", not "0.100000001".
    static std::string Format(float value, std::string_view format = {});
};

}  // namespace engine

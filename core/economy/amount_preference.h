#pragma once
// Real-valued preference keys that hold currency amounts. The preference store's reals are 32-bit, which
// would round amounts above 2^24, so an amount is stored as the text of its double: the shortest decimal form
// that reads back as the same double ("12.5", "8610000000000"). A key written as a 32-bit real or an integer
// (older stores) still reads, widened to a double.
//
// A stored value that is not a number, or lies outside CurrencyAmount's range, is reported as an error and
// reads as missing, so the accessor seeds the key again.
#include <optional>
#include <string_view>

namespace gameplay {

class AmountPreference {
public:
    static std::optional<double> Read(std::string_view key);
    // An amount outside CurrencyAmount's range is refused with an error; the key keeps its value.
    static void Write(std::string_view key, double amount);
    // The key's amount; a missing (or unreadable) key is first written from `seed`. Not flushed.
    static double Seeded(std::string_view key, double seed);
};

}  // namespace gameplay

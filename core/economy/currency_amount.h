#pragma once
// The range of currency amounts. Amounts are doubles; prices reach trillions, and every whole amount below
// 2^53 is held exactly, as is every sum of two such amounts that stays below 2^53. An amount outside that
// range (NaN, infinite, or 2^53 and beyond in size) means bad data or a fault upstream: it is never
// affordable and never changes the wallet.
#include <cmath>

namespace gameplay {

class CurrencyAmount {
public:
    // 2^53 - 1: from 2^53 on, a double no longer holds every whole number (2^53 + 1 reads as 2^53).
    static constexpr double kMaxExact = 9007199254740991.0;

    // Finite and no larger than kMaxExact in size; negative amounts pass (an add may lower the wallet).
    static bool IsValid(double amount) { return std::isfinite(amount) && std::fabs(amount) <= kMaxExact; }
    // A price or a removal: valid and not negative.
    static bool IsValidPrice(double amount) { return IsValid(amount) && amount >= 0; }
};

}  // namespace gameplay

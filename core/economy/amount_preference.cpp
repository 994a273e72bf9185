/*
 * Stores amounts as text in the preferences and reads them back, also accepting keys that hold an
 * integer or a float. Seeded joins the two: when Read finds nothing usable, the seed is written
 * and read again. Both directions check the range, so an unusable stored value counts as missing.
 */
#include "core/economy/amount_preference.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "core/economy/currency_amount.h"
#include "engine/log/log.h"
#include "engine/storage/preferences.h"

namespace gameplay {

namespace {

std::optional<double> ParseAmount(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be a number: "12abc" and an empty text are both refused.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::string AmountText(double amount) {
    char text[32];
    // Without a precision, to_chars writes the shortest text that parses back to exactly the same
    // double, which fits in 32 characters.
    const auto result = std::to_chars(text, text + sizeof text, amount);
    return std::string(text, result.ptr);
}

}  // namespace

std::optional<double> AmountPreference::Read(std::string_view key) {
    engine::Preferences& prefs = engine::Preferences::Current();
    if (!prefs.HasKey(key)) return std::nullopt;
    // A getter returns its default for a key of another type: two different defaults tell the type apart.
    std::optional<double> value;
    if (prefs.GetString(key, "a") == prefs.GetString(key, "b"))
        value = ParseAmount(prefs.GetString(key));
    else if (prefs.GetInt(key, 0) == prefs.GetInt(key, 1))
        value = static_cast<double>(prefs.GetInt(key));
    else
        value = static_cast<double>(prefs.GetFloat(key));
    if (!value || !CurrencyAmount::IsValid(*value)) {
        engine::Log::Error("The preference key " + std::string(key) + " holds no usable amount; it is seeded again.");
        return std::nullopt;
    }
    return value;
}

void AmountPreference::Write(std::string_view key, double amount) {
    if (!CurrencyAmount::IsValid(amount)) {
        engine::Log::Error("The amount for the preference key " + std::string(key) +
                           " is out of range; the key keeps its value.");
        return;
    }
    engine::Preferences::Current().SetString(key, AmountText(amount));
}

double AmountPreference::Seeded(std::string_view key, double seed) {
    if (std::optional<double> value = Read(key)) return *value;
    // Write would refuse an invalid seed and leave the key unusable, so zero is stored instead.
    Write(key, CurrencyAmount::IsValid(seed) ? seed : 0.0);
    return Read(key).value_or(0.0);
}

}  // namespace gameplay

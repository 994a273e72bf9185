/*
 * Keeps an upgrade's level and maximum in the integer preferences and feeds them, with the formula
 * fields, to FormulaCalculator for the value and the price. The object itself holds only seeds, so
 * a value or price query goes through the store, and even a const read may write a missing key.
 * Only a level change raises the event.
 */
#include "core/design/upgrade_property.h"

#include <cstdio>

#include "core/design/formula_calculator.h"
#include "core/design/seeded_preference.h"
#include "engine/core/engine.h"
#include "engine/math/random.h"
#include "engine/storage/preferences.h"

namespace gameplay {

namespace {

// Identifiers draw from a stream of their own, seeded like every other, so that a run repeats exactly and
// building design data never shifts the draws the game itself makes.
engine::Random& IdentifierSource() {
    // One stream for the whole process, shared by all properties, so the identifiers depend on
    // construction order after seeding.
    static engine::Random source;
    return source;
}

std::string NewGuid() {
    engine::Random& source = IdentifierSource();
    const uint64_t high = source.NextUInt64();
    const uint64_t low = source.NextUInt64();
    // Version 4 (random), variant 1.
    const uint64_t h = (high & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;
    // Clearing the top two bits and setting the highest makes the fourth group start with 8, 9, a
    // or b.
    const uint64_t l = (low & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
    // 32 hex digits, 4 dashes and the terminating zero.
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(h >> 32),
                  static_cast<unsigned>((h >> 16) & 0xFFFF), static_cast<unsigned>(h & 0xFFFF),
                  static_cast<unsigned>(l >> 48), static_cast<unsigned long long>(l & 0xFFFFFFFFFFFFull));
    return text;
}

// Title "Speed" with suffix "MaxLevel" ends the key in "_Speed_MaxLevel". Changing a title or
// market therefore moves the property to another key, seeded afresh if missing.
std::string LevelKey(MarketType market, const std::string& title, std::string_view suffix) {
    std::string key = "UpgradeProperty_";
    key += EnumName(market);
    key += '_';
    key += title;
    key += '_';
    key += suffix;
    return key;
}

}  // namespace

UpgradeProperty::UpgradeProperty() : uniqueID(NewGuid()) {}

void UpgradeProperty::SeedIdentifiers(uint32_t seed) { IdentifierSource().Seed(seed); }

std::string UpgradeProperty::CurrentLevelKey() const { return LevelKey(MarketType, Title, "CurrentLevel"); }

std::string UpgradeProperty::MaxLevelKey() const { return LevelKey(MarketType, Title, "MaxLevel"); }

int32_t UpgradeProperty::CurrentLevel() const {
    engine::Preferences& prefs = engine::Preferences::Current();
    const std::string key = CurrentLevelKey();
    if (!prefs.HasKey(key)) {
        // The older key carries no market, so same-titled properties of different markets start
        // from the same old level.
        const std::string legacyKey = std::string(kLegacyLevelKeyPrefix) + Title;
        prefs.SetInt(key, prefs.HasKey(legacyKey) ? prefs.GetInt(legacyKey) : currentlvl);
    }
    return prefs.GetInt(key);
}

engine::Event<const UpgradeProperty&>& UpgradeProperty::OnLevelChanged() {
    struct Events {
        engine::Event<const UpgradeProperty&> levelChanged;
    };
    return engine::Engine::Current().Services().Get<Events>().levelChanged;
}

void UpgradeProperty::SetCurrentLevel(int32_t level) {
    // Read before the write, which also seeds a missing key: with seed 0 and no key, setting 0
    // raises nothing, setting 1 raises the event.
    const int32_t before = CurrentLevel();
    engine::Preferences::Current().SetInt(CurrentLevelKey(), level);
    if (level != before) OnLevelChanged().Raise(*this);
}

int32_t UpgradeProperty::MaxLevel() const {
    return SeededInt(MaxLevelKey(), maxlvl);
}

void UpgradeProperty::SetMaxLevel(int32_t level) { engine::Preferences::Current().SetInt(MaxLevelKey(), level); }

float UpgradeProperty::currentValue() const {
    return FormulaCalculator::CalculateValue(valueFormulaType, valueFormulaTypeCustom, CurrentLevel(), MaxLevel(),
                                             initialValue, valueMultiplier, valueAdditioner, X3, X2, X1, A, 0, false);
}

double UpgradeProperty::upgradeCost() const {
    return FormulaCalculator::CalculateCost(costFormulaType, costFormulaTypeCustom, CurrentLevel(), MaxLevel(),
                                            nonLinearCostMultiplier, firstLevelsCosts, initialCost, costMultiplier,
                                            costAdditioner, cX3, cX2, cX1, cA);
}

}  // namespace gameplay

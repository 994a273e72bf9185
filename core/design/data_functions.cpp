/*
 * Answers questions about a property from its live level: which special requirement applies,
 * whether the property is maxed, and what its value will be one level up. The two requirement
 * queries share one search, so they cannot disagree about a level. The three value texts evaluate
 * a formula at the next level and then format the number; they differ in which formula and fields
 * they use and in rounding.
 */
#include "core/design/data_functions.h"

#include <algorithm>

#include "core/design/formula_calculator.h"
#include "core/economy/level_arithmetic.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/text/number_format.h"

namespace gameplay {

namespace {

// Saturating, because adding 1 to the largest int32 would overflow, which is undefined for signed
// integers.
int32_t NextLevel(int32_t level) { return SaturatingAdd(level, 1); }

// The result points into data.specialLevels, so it must not outlive that vector or a change to it.
// Null means that no requirement matches.
const SpecialLevelRequirement* MatchingRequirement(const UpgradeProperty& data) {
    if (data.specialLevels.empty()) return nullptr;
    const int32_t level = data.CurrentLevel();
    for (const SpecialLevelRequirement& requirement : data.specialLevels)
        if (requirement.Matches(level)) return &requirement;
    return nullptr;
}

}  // namespace

bool DataFunctions::DoesLevelRequireSpecialResources(const UpgradeProperty& data) {
    return MatchingRequirement(data) != nullptr;
}

std::vector<SpecialLevelsResourcesNeeded> DataFunctions::GetResourcesNeededForLevel(const UpgradeProperty& data) {
    const SpecialLevelRequirement* requirement = MatchingRequirement(data);
    return requirement ? requirement->resourcesNeeded : std::vector<SpecialLevelsResourcesNeeded>{};
}

bool DataFunctions::IsPropertyMaxLevel(const UpgradeProperty& property) {
    // At or above, so a level beyond the maximum counts as maxed, and so does level 0 of 0.
    return property.CurrentLevel() >= property.MaxLevel();
}

std::string DataFunctions::NextPropertyLevel(const UpgradeProperty& property, std::string_view dec) {
    const float value = FormulaCalculator::CalculateValue(
        property.valueFormulaType, property.valueFormulaTypeCustom, NextLevel(property.CurrentLevel()),
        property.MaxLevel(), property.initialValue, property.valueMultiplier, 1, 0, 0, 0, 0, 0, false);
    // Rounding comes before formatting, so a value of 12.4 is laid out as 12 whatever decimals dec
    // asks for.
    const int64_t whole = engine::mathf::RoundToInt(static_cast<double>(value));
    return engine::NumberFormat::Format(static_cast<double>(whole), dec);
}

std::string DataFunctions::NextPropertyLevelAllValues(const BMUpgradeProperty& property, int32_t marketLevel,
                                                      std::string_view dec) {
    const auto& formulas = property.additionalValueFormulas;
    const int32_t level = NextLevel(property.CurrentLevel());
    const int32_t maxLevel = property.MaxLevel();
    const auto count = static_cast<int64_t>(formulas.size());
    // With three formulas, market level 5 logs the error and goes on to the clamp below, which
    // picks index 2; market level 0 picks index 0.
    if (marketLevel < 1 || marketLevel > count) {
        engine::Log::Error("Upgrade " + property.Title + " has no value formula for market level " +
                           std::to_string(marketLevel) + ".");
        // Without any formula there is nothing to index, so this return has to come before the
        // lookup.
        if (formulas.empty())
            return engine::NumberFormat::Format(
                FormulaCalculator::CalculateValue(property.valueFormulaType, property.valueFormulaTypeCustom, level,
                                                  maxLevel, property.initialValue, property.valueMultiplier,
                                                  property.valueAdditioner, property.X3, property.X2, property.X1,
                                                  property.A, 0, false),
                dec);
    }
    // count is at least 1 here, since a count of 0 fails the range check for every market level
    // and returns above.
    const auto index = static_cast<std::size_t>(std::clamp<int64_t>(marketLevel, 1, std::max<int64_t>(count, 1)) - 1);
    return engine::NumberFormat::Format(formulas[index].CalculateCurrentValue(level, maxLevel), dec);
}

std::string DataFunctions::NextPropertyLevelNotRounded(const UpgradeProperty& property) {
    const float value = FormulaCalculator::CalculateValue(
        property.valueFormulaType, property.valueFormulaTypeCustom, NextLevel(property.CurrentLevel()),
        property.MaxLevel(), property.initialValue, property.valueMultiplier, property.valueAdditioner, property.X3,
        property.X2, property.X1, property.A, 0, false);
    return engine::NumberFormat::Format(value, "G7");
}

}  // namespace gameplay

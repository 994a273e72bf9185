/*
 * Computes stats and prices from a formula kind, a level and the formula's parameters, without
 * keeping any state between calls. CalculateValue and CalculateCost each clamp the level and
 * switch on the kind; the Custom kind goes on to a move speed curve or to a table picked by
 * ValueTable or CostTable. Both table paths end in TableLookup, which alone decides what happens
 * at the edges of a table.
 */
#include "core/design/formula_calculator.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"
#include "engine/math/mathf.h"

namespace gameplay {

namespace {

// Stands in for kinds that have no table. Its single entry makes every level from 1 up read 0,
// while level 0 still gets the caller's fallback.
constexpr std::array<double, 1> kZeroTable = {0.0};
// Beyond this many decimals a float has nothing left to round.
constexpr int32_t kMaxDecimals = 15;

// MoveSpeed does not reach this switch, because CalculateValueCustom answers it first.
std::span<const double> ValueTable(FormulaTypeCustom kind) {
    switch (kind) {
        case FormulaTypeCustom::CathingSpeed: return FormulaCalculator::valuesCatchingSpeed;
        case FormulaTypeCustom::Cargo: return FormulaCalculator::valuesCargo;
        case FormulaTypeCustom::CatchingRadius: return FormulaCalculator::valuesCatchingRadius;
        case FormulaTypeCustom::HP: return FormulaCalculator::valuesHP;
        default: return kZeroTable;
    }
}

std::span<const double> CostTable(FormulaTypeCustom kind) {
    switch (kind) {
        case FormulaTypeCustom::GroupAttack: return FormulaCalculator::costGroupAttack;
        case FormulaTypeCustom::CacthingTentacle: return FormulaCalculator::costCatchingTentacles;
        default: return kZeroTable;
    }
}

// Scales up, rounds to a whole number and scales back, in doubles so that the scaling adds no
// float error: 1.236 at 2 decimals becomes 123.6, then 124, then 1.24.
float RoundToDecimals(float value, int32_t decimals) {
    const double scale = std::pow(10.0, std::min(decimals, kMaxDecimals));
    return static_cast<float>(engine::mathf::RoundHalfToEven(static_cast<double>(value) * scale) / scale);
}

}  // namespace

double FormulaCalculator::TableLookup(std::span<const double> table, int32_t level, int32_t maxlvl,
                                      double fallback) {
    if (level <= 0) {
        engine::Log::Error("Level out of range.");
        return fallback;
    }
    // Has to come before the next test, since back() on an empty span is undefined.
    if (table.empty()) return fallback;
    const auto index = static_cast<std::size_t>(level) - 1;
    // The maximum level takes the last entry even when the table is longer: with 24 entries and
    // maxlvl 10, level 9 reads index 8 but level 10 reads index 23.
    if (level >= maxlvl || index >= table.size()) return table.back();
    return table[index];
}

float FormulaCalculator::CalculateValue(FormulaType formulaType, FormulaTypeCustom formulaTypeCustom,
                                        int32_t currentlvl, int32_t maxlvl, float initialValue,
                                        float valueMultiplier, float valueAdditioner, float X3, float X2, float X1,
                                        float A, int32_t degreeRounded, bool startLevel0) {
    const int32_t level = std::max(currentlvl, 0);
    // At level 3 this is 3 with startLevel0 and 2 without. At level 0 it can be -1, so both cases
    // below test for level 0 before using it.
    const float power = static_cast<float>(startLevel0 ? level : level - 1);
    switch (formulaType) {
        case FormulaType::ValueMultiplier:
            return level <= 0 ? initialValue : initialValue * std::pow(valueMultiplier, power);
        case FormulaType::ValueAdditioner:
            return level <= 0 ? initialValue : initialValue + power * valueAdditioner;
        case FormulaType::Custom:
            return CalculateValueCustom(formulaTypeCustom, level, maxlvl, initialValue, valueMultiplier,
                                        valueAdditioner);
        case FormulaType::Polynomial: {
            const float l = static_cast<float>(level);
            const float v = l * l * l * X3 + l * l * X2 + l * X1 + A;
            return degreeRounded <= 0 ? std::ceil(v) : RoundToDecimals(v, degreeRounded);
        }
    }
    return 0.0f;
}

float FormulaCalculator::CalculateValueCustom(FormulaTypeCustom formulaTypeCustom, int32_t currentlvl,
                                              int32_t maxlvl, float initialValue, float /*valueMultiplier*/,
                                              float /*valueAdditioner*/) {
    if (formulaTypeCustom == FormulaTypeCustom::MoveSpeed) {
        const float level = static_cast<float>(currentlvl);
        // The three lines meet only when initialValue is 16: level 15 then gives 14 + 16 = 30,
        // where the second line starts, and level 60 gives 30 + 22.5 = 52.5, where the third
        // starts. Past level 15 initialValue no longer has any effect.
        if (currentlvl <= 15) return (level - 1.0f) + initialValue;
        if (currentlvl <= 60) return 30.0f + (level - 15.0f) * 0.5f;
        return 52.5f + (level - 60.0f) * 0.2f;
    }
    return static_cast<float>(TableLookup(ValueTable(formulaTypeCustom), currentlvl, maxlvl, initialValue));
}

double FormulaCalculator::CalculateCost(FormulaType formulaType, FormulaTypeCustom formulaTypeCustom,
                                        int32_t currentlvl, int32_t maxlvl, bool nonLinearCostMultiplier,
                                        std::span<const int64_t> firstLevelsValues, double initialValue,
                                        double valueMultiplier, double valueAdditioner, double X3, double X2,
                                        double X1, double A) {
    const int32_t level = std::max(currentlvl, 0);
    const double l = static_cast<double>(level);
    switch (formulaType) {
        case FormulaType::ValueMultiplier:
            if (currentlvl >= 1 && !firstLevelsValues.empty() && nonLinearCostMultiplier) {
                // The comparison is strict, so the last explicit price is only a base for the
                // power. With prices 10, 20, 50 and multiplier 2, levels 1 and 2 cost 10 and 20,
                // level 3 costs 2 * 50 = 100 and level 4 costs 200.
                if (static_cast<std::size_t>(level) < firstLevelsValues.size())
                    return static_cast<double>(firstLevelsValues[static_cast<std::size_t>(level) - 1]);
                // The exponent counts from level 2, not from the end of the explicit prices.
                return std::pow(valueMultiplier, l - 2.0) * static_cast<double>(firstLevelsValues.back());
            }
            return initialValue * std::pow(valueMultiplier, l - 1.0);
        case FormulaType::ValueAdditioner:
            return initialValue + (l - 1.0) * valueAdditioner;
        case FormulaType::Custom:
            return TableLookup(CostTable(formulaTypeCustom), currentlvl, maxlvl, initialValue);
        case FormulaType::Polynomial:
            return l * l * l * X3 + l * l * X2 + l * X1 + A;
    }
    return 0.0;
}

}  // namespace gameplay

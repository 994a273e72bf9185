#pragma once
// Turns a formula and a level into a value or a price.
//
// Values are stats (speeds, capacities, radii) and are worked out in 32-bit floats, powers with the
// single-precision power function. Prices are amounts of currency that reach trillions, so they are worked
// out and returned in doubles and never pass through a float.
//
// Levels below 0 count as 0. Level L of the built-in tables is the entry at index L - 1; level 0 (or below)
// logs "Level out of range." and gives the formula's initial value or cost; a level at or above the maximum,
// or past the table's end, gives the table's last entry.
#include <array>
#include <cstdint>
#include <span>

#include "core/design/formula_type.h"

namespace gameplay {

class FormulaCalculator {
public:
    static const std::array<double, 130> valuesCargo;
    // The same numbers as valuesCargo, kept for the mini-bots.
    static const std::array<double, 130> valuesBotCargo;
    static const std::array<double, 340> valuesCatchingSpeed;
    static const std::array<double, 180> valuesCatchingRadius;
    static const std::array<double, 100> valuesHP;
    static const std::array<double, 24> costCatchingTentacles;
    static const std::array<double, 11> costGroupAttack;

    // ValueMultiplier: initialValue * valueMultiplier^P; ValueAdditioner: initialValue + P * valueAdditioner,
    // with P = L when startLevel0 and L - 1 otherwise (both give initialValue at level 0). Custom: see
    // CalculateValueCustom. Polynomial: L^3 X3 + L^2 X2 + L X1 + A, rounded up to a whole number when
    // degreeRounded <= 0, else to degreeRounded decimals (at most 15), ties to even.
    static float CalculateValue(FormulaType formulaType, FormulaTypeCustom formulaTypeCustom, int32_t currentlvl,
                                int32_t maxlvl, float initialValue, float valueMultiplier, float valueAdditioner,
                                float X3, float X2, float X1, float A, int32_t degreeRounded, bool startLevel0);

    // MoveSpeed is a piecewise line ((L - 1) + initialValue up to 15, then +0.5 a level up to 60, then +0.2);
    // CathingSpeed, Cargo, CatchingRadius and HP read their tables; any other kind reads the table {0}.
    // Only initialValue of the three reals is used.
    static float CalculateValueCustom(FormulaTypeCustom formulaTypeCustom, int32_t currentlvl, int32_t maxlvl,
                                      float initialValue, float valueMultiplier, float valueAdditioner);

    // The price of the next level, asked at `currentlvl`.
    // ValueMultiplier: with nonLinearCostMultiplier, a level of at least 1 and explicit first prices, level L
    // below their count costs entry L - 1 and later levels valueMultiplier^(L - 2) * the last entry; otherwise
    // initialValue * valueMultiplier^(L - 1). ValueAdditioner: initialValue + (L - 1) * valueAdditioner.
    // Custom: GroupAttack and CacthingTentacle read their cost tables, other kinds the table {0}.
    // Polynomial: L^3 X3 + L^2 X2 + L X1 + A, not rounded.
    static double CalculateCost(FormulaType formulaType, FormulaTypeCustom formulaTypeCustom, int32_t currentlvl,
                                int32_t maxlvl, bool nonLinearCostMultiplier,
                                std::span<const int64_t> firstLevelsValues,
                                double initialValue, double valueMultiplier, double valueAdditioner, double X3,
                                double X2, double X1, double A);

    // Entry of `table` for `level` under the rule above; `fallback` (with the log line) at level 0 or below.
    static double TableLookup(std::span<const double> table, int32_t level, int32_t maxlvl, double fallback);
};

}  // namespace gameplay

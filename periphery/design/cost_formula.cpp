/*
 * Hands the curve's fields to FormulaCalculator, which does the arithmetic. Arguments match by
 * position, so swapping two neighbouring doubles would still compile.
 */
#include "periphery/design/cost_formula.h"

#include "core/design/formula_calculator.h"

namespace gameplay {

double CostFormula::CalculateUpgradeCost(int32_t level, int32_t maxLevel) const {
    return FormulaCalculator::CalculateCost(costFormulaType, customFormula, level, maxLevel, nonLinearCostMultiplier,
                                            firstLevelsCosts, initialCost, costMultiplier, costAdditioner, cX3, cX2,
                                            cX1, cA);
}

}  // namespace gameplay

/*
 * Evaluates a value curve with the calculator that upgrade properties use, but at a level and
 * maximum passed in by the caller.
 */
#include "core/design/value_formula.h"

#include "core/design/formula_calculator.h"

namespace gameplay {

float ValueFormula::CalculateCurrentValue(int32_t level, int32_t maxLevel) const {
    return FormulaCalculator::CalculateValue(valueFormulaType, customFormula, level, maxLevel, initialValue,
                                             valueMultiplier, valueAdditioner, X3, X2, X1, A, intRounded,
                                             startLevel0);
}

}  // namespace gameplay

#pragma once
// One value curve of a black-market upgrade for a range of market levels.
#include <cstdint>

#include "core/design/formula_type.h"

namespace gameplay {

struct ValueFormula {
    FormulaType valueFormulaType = FormulaType::ValueMultiplier;
    float initialValue = 0;
    float valueMultiplier = 0;
    float valueAdditioner = 0;
    // Level 1 already takes one step of the curve (else level 1 gives the initial value).
    bool startLevel0 = true;
    float X3 = 0;
    float X2 = 0;
    float X1 = 0;
    float A = 0;
    // Decimal places of a polynomial value; 0 or less rounds it up to a whole number.
    int32_t intRounded = 0;
    FormulaTypeCustom customFormula = FormulaTypeCustom::MoveSpeed;

    float CalculateCurrentValue(int32_t level, int32_t maxLevel) const;
    bool ShouldHideInitialValueField() const {
        return valueFormulaType == FormulaType::Custom || valueFormulaType == FormulaType::Polynomial;
    }

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("valueFormulaType", self.valueFormulaType);
        v("initialValue", self.initialValue);
        v("valueMultiplier", self.valueMultiplier);
        v("valueAdditioner", self.valueAdditioner);
        v("startLevel0", self.startLevel0);
        v("X3", self.X3);
        v("X2", self.X2);
        v("X1", self.X1);
        v("A", self.A);
        v("intRounded", self.intRounded);
        v("customFormula", self.customFormula);
    }
};

}  // namespace gameplay

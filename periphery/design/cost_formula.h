/*
 * Keeps the parameters of a cost formula as plain data, with the formula type selecting the curve.
 * CalculateUpgradeCost reads them without changing them, and VisitFields presents them by name to
 * a visitor.
 */
#pragma once
// A price curve on its own, in the terms of an upgrade's cost fields. Prices are doubles: they reach trillions.
#include <cstdint>
#include <vector>

#include "core/design/formula_type.h"

namespace gameplay {

struct CostFormula {
    FormulaType costFormulaType = FormulaType::ValueMultiplier;
    double initialCost = 0;
    double costMultiplier = 0;
    bool nonLinearCostMultiplier = false;
    std::vector<int64_t> firstLevelsCosts;
    double costAdditioner = 0;
    double cX3 = 0;
    double cX2 = 0;
    double cX1 = 0;
    double cA = 0;
    FormulaTypeCustom customFormula = FormulaTypeCustom::MoveSpeed;

    double CalculateUpgradeCost(int32_t level, int32_t maxLevel) const;
    bool ShouldHideExampleField() const {
        return costFormulaType == FormulaType::Custom || costFormulaType == FormulaType::Polynomial ||
               nonLinearCostMultiplier;
    }

    // Self is deduced, so one list serves both const and mutable objects. The visitor learns of a
    // field only through this list: a new field needs a line here, and changing a string changes
    // the name the visitor receives.
    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("costFormulaType", self.costFormulaType);
        v("initialCost", self.initialCost);
        v("costMultiplier", self.costMultiplier);
        v("nonLinearCostMultiplier", self.nonLinearCostMultiplier);
        v("firstLevelsCosts", self.firstLevelsCosts);
        v("costAdditioner", self.costAdditioner);
        v("cX3", self.cX3);
        v("cX2", self.cX2);
        v("cX1", self.cX1);
        v("cA", self.cA);
        v("customFormula", self.customFormula);
    }
};

}  // namespace gameplay

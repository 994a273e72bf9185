#pragma once
// A black-market upgrade: offered from market level marquetLvlRequiere on, with one further value curve per
// later market level.
#include <cstdint>
#include <vector>

#include "core/design/upgrade_property.h"
#include "core/design/value_formula.h"

namespace gameplay {

class BMUpgradeProperty : public UpgradeProperty {
public:
    int32_t marquetLvlRequiere = 0;
    std::vector<ValueFormula> additionalValueFormulas;

    // currentValue, then each additional formula at the live level and maximum, in list order.
    std::vector<float> AllCurrentValues() const;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        UpgradeProperty::VisitFields(v, self);
        v("marquetLvlRequiere", self.marquetLvlRequiere);
        v("additionalValueFormulas", self.additionalValueFormulas);
    }
};

}  // namespace gameplay

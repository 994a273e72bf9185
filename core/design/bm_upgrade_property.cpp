/*
 * Builds the list that BMData::GetCurrentValue indexes by market level; level and maximum are read
 * once, so the additional formulas all work from the same pair.
 */
#include "core/design/bm_upgrade_property.h"

namespace gameplay {

std::vector<float> BMUpgradeProperty::AllCurrentValues() const {
    const int32_t level = CurrentLevel();
    const int32_t maxLevel = MaxLevel();
    std::vector<float> values;
    values.reserve(additionalValueFormulas.size() + 1);
    values.push_back(currentValue());
    for (const ValueFormula& formula : additionalValueFormulas)
        values.push_back(formula.CalculateCurrentValue(level, maxLevel));
    return values;
}

}  // namespace gameplay

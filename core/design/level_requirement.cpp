/*
 * Decides whether a level meets a requirement, consulting only the field that RequirementType
 * selects.
 */
#include "core/design/level_requirement.h"

#include <algorithm>

namespace gameplay {

bool SpecialLevelRequirement::Matches(int32_t level) const {
    switch (RequirementType) {
        case gameplay::RequirementType::LevelAfter: return level > LevelAfter;
        case gameplay::RequirementType::LevelRange:
            // A range of 5 to 10 accepts both 5 and 10; an empty list or a range with From above
            // To accepts nothing.
            return std::any_of(LevelRanges.begin(), LevelRanges.end(),
                               [level](const LevelRange& r) { return r.From <= level && level <= r.To; });
        case gameplay::RequirementType::SpecificLevel:
            return std::find(SpecificLevels.begin(), SpecificLevels.end(), level) != SpecificLevels.end();
    }
    return false;
}

}  // namespace gameplay

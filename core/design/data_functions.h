#pragma once
// The questions the upgrade menus ask of a property.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/design/bm_upgrade_property.h"
#include "core/design/level_requirement.h"
#include "core/design/upgrade_property.h"

namespace gameplay {

class DataFunctions {
public:
    // Whether a special-level requirement matches the live level; the first matching one in array order wins.
    static bool DoesLevelRequireSpecialResources(const UpgradeProperty& data);
    // The matching requirement's currencies, or none.
    static std::vector<SpecialLevelsResourcesNeeded> GetResourcesNeededForLevel(const UpgradeProperty& data);

    static bool IsPropertyMaxLevel(const UpgradeProperty& property);

    // The value at the next level as a whole number formatted with `dec` ("F0" ...). The additive step is
    // always 1 and the polynomial coefficients 0 here, whatever the property's own fields say.
    static std::string NextPropertyLevel(const UpgradeProperty& property, std::string_view dec);
    // The next-level value of the additional formula of `marketLevel` (1 = the first formula), formatted with
    // `dec`. A market level without a formula of its own logs an error and uses the nearest formula that exists
    // (the property's own formula when it has none).
    static std::string NextPropertyLevelAllValues(const BMUpgradeProperty& property, int32_t marketLevel,
                                                  std::string_view dec);
    // The next-level value from all of the property's own fields, in the general format (up to seven digits).
    static std::string NextPropertyLevelNotRounded(const UpgradeProperty& property);
};

}  // namespace gameplay

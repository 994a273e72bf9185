/*
 * Plain data whose one static template passes each field with its name to a visitor; Self is
 * deduced, so the same list serves const records being read and mutable ones being filled.
 */
#pragma once
// A farm asset's record in the save file: its fields whole.
#include <string>
#include <vector>

#include "core/design/farm_data.h"

namespace gameplay {

struct FarmDataSerializable {
    std::string FarmName;
    ResourceType resourceToFarm = ResourceType::Meat;
    FarmUpgradeData farmUpgradeData;
    FarmLevelProperty farmLevelData;
    std::vector<FarmUpgradePropertyCost> cost;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("FarmName", self.FarmName);
        v("resourceToFarm", self.resourceToFarm);
        v("farmUpgradeData", self.farmUpgradeData);
        v("farmLevelData", self.farmLevelData);
        v("cost", self.cost);
    }
};

}  // namespace gameplay

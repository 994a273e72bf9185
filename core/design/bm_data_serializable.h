#pragma once
// The black market's record in the save file: its upgrades (own copies) and level record whole, an always
// empty price table kept for the file's shape, and the maximum levels by market level.
#include <cstdint>
#include <vector>

#include "core/design/bm_data.h"
#include "core/design/farm_data.h"

namespace gameplay {

struct BMDataSerializable {
    BMUpgradeData bmUpgradeData;
    BMLevelProperty bmLevelData;
    std::vector<FarmUpgradePropertyCost> cost;
    std::vector<int32_t> maxLvl;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("bmUpgradeData", self.bmUpgradeData);
        v("bmLevelData", self.bmLevelData);
        v("cost", self.cost);
        v("maxLvl", self.maxLvl);
    }
};

}  // namespace gameplay

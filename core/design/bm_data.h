#pragma once
// The black market: eleven upgrades sold from chosen market levels on, and the market's own level.
//
// The market's sub-level counts the upgrades bought over all levels. The level-up price lives in the asset (and
// the save file).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/design/bm_upgrade_property.h"
#include "core/design/building_level_property.h"
#include "core/design/bm_upgrade_type.h"
#include "core/economy/resource_type.h"

namespace gameplay {

// The upgrades are shared: a copy of the record refers to the same properties.
struct BMUpgradeData {
    std::shared_ptr<BMUpgradeProperty> turboSpeed = std::make_shared<BMUpgradeProperty>();
    std::shared_ptr<BMUpgradeProperty> stomach = std::make_shared<BMUpgradeProperty>();
    std::shared_ptr<BMUpgradeProperty> hullUp = std::make_shared<BMUpgradeProperty>();
    std::shared_ptr<BMUpgradeProperty> strongThread = std::make_shared<BMUpgradeProperty>();
    std::shared_ptr<BMUpgradeProperty> fridge = std::make_shared<BMUpgradeProperty>();
    std::shared_ptr<BMUpgradeProperty> hullArmor = std::make_shared<BMUpgradeProperty>();
    std::shared_ptr<BMUpgradeProperty> slowSilk = std::make_shared<BMUpgradeProperty>();
    std::shared_ptr<BMUpgradeProperty> hullRegen = std::make_shared<BMUpgradeProperty>();
    std::shared_ptr<BMUpgradeProperty> xpBonus = std::make_shared<BMUpgradeProperty>();
    std::shared_ptr<BMUpgradeProperty> minePower = std::make_shared<BMUpgradeProperty>();
    std::shared_ptr<BMUpgradeProperty> farTentacles = std::make_shared<BMUpgradeProperty>();

    // The eleven in field order (the order of every walk over them and of BMUpgradeType).
    std::array<std::shared_ptr<BMUpgradeProperty>, 11> All() const {
        return {turboSpeed, stomach, hullUp,    strongThread, fridge,      hullArmor,
                slowSilk,   hullRegen, xpBonus, minePower,    farTentacles};
    }
    // Null for level and for values outside the enumeration.
    std::shared_ptr<BMUpgradeProperty> Get(BMUpgradeType type) const;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("turboSpeed", self.turboSpeed);
        v("stomach", self.stomach);
        v("hullUp", self.hullUp);
        v("strongThread", self.strongThread);
        v("fridge", self.fridge);
        v("hullArmor", self.hullArmor);
        v("slowSilk", self.slowSilk);
        v("hullRegen", self.hullRegen);
        v("xpBonus", self.xpBonus);
        v("minePower", self.minePower);
        v("farTentacles", self.farTentacles);
    }
};

// The market's level record, under the keys "BMMarketCurrentLevel", "BMMarketCurrentSubLevel" and
// "BMMarketCurrentSubLevelRequiered".
struct BMLevelProperty : BuildingLevelProperty {
    using BuildingLevelProperty::BuildingLevelProperty;

    std::string KeyPrefix() const override { return "BMMarket"; }

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        VisitLevelFields(v, self, [] {});
    }
};

struct BMDataSerializable;

class BMData {
public:
    static constexpr std::string_view kTypeName = "BMData";

    BMUpgradeData bmUpgradeData;
    BMLevelProperty bmLevelData;
    // The maximum level of every upgrade at market level index + 1.
    std::vector<int32_t> maxLvl;

    // Property level + 1 and market sub-level + 1.
    void UpgradeProperty(BMUpgradeProperty& property);
    void IncreaseSubLevel();
    // Market level + 1; every upgrade back to level 0 with the new level's maximum; the required sub-level
    // grows by GetSublevel; the level-up price is multiplied by its multiplier. A market level without a
    // maxLvl entry logs an error and takes the last entry.
    void IncreaseBMLevel();

    // M * (property level + 1)^0.8 rounded half to even, M = 1, 2, 5, 15, 25 at market levels 1 to 5 and 50
    // at any other. The property's own cost formula is not used.
    double GetCost(const BMUpgradeProperty& property) const;
    // AllCurrentValues[m - marquetLvlRequiere + 1] at market level m (entry 0 at market level 1 before the first
    // purchase, and while the property is not yet offered). Past the last additional formula: a logged error and
    // the last value.
    float GetCurrentValue(const BMUpgradeProperty& property) const;
    // Sum of CheckLevel over the eleven upgrades.
    int32_t GetSublevel() const;
    // 0 while the market is below the property's level, else the property's maximum level.
    int32_t CheckLevel(const BMUpgradeProperty& property) const;
    double GetTotalPropertyPrice() const;
    // The upgrade's icon, the market level's icon for level, none for other values.
    std::string GetIcon(BMUpgradeType type) const;
    void SetBMUpgradeData(BMUpgradeData data) { bmUpgradeData = std::move(data); }
    void SetBMLevelData(BMLevelProperty data) { bmLevelData = std::move(data); }

    // The save record: the upgrade record (copies of the eleven properties), the level record, an empty price
    // table and the maximum levels.
    BMDataSerializable Serialize() const;
    // Takes the eleven upgrades' seed levels, the level record's level and sub-level seeds and level-up
    // price, and the maximum levels.
    void Deserialize(const BMDataSerializable& record);

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("bmUpgradeData", self.bmUpgradeData);
        v("bmLevelData", self.bmLevelData);
        v("maxLvl", self.maxLvl);
    }

private:
    // Every upgrade back to level 0 with the maximum of the given market level.
    void ResetUpgrades(int32_t marketLevel);
};

}  // namespace gameplay

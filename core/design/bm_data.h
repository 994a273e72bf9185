#pragma once
// The black market: eleven upgrades sold from chosen market levels on, and the market's own level.
//
// The market's level, its sub-level (upgrades bought, counted over all levels) and the sub-level required for
// the next market level sit in the global integer preference keys "BMMarketCurrentLevel",
// "BMMarketCurrentSubLevel" and "BMMarketCurrentSubLevelRequiered"; a missing key is first written from its
// seed field. The level-up price lives in the asset (and the save file).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/design/bm_upgrade_property.h"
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

struct BMLevelProperty {
    static constexpr std::string_view kCurrentLevelKey = "BMMarketCurrentLevel";
    static constexpr std::string_view kCurrentSubLevelKey = "BMMarketCurrentSubLevel";
    static constexpr std::string_view kCurrentSubLevelRequieredKey = "BMMarketCurrentSubLevelRequiered";

    std::string Title;
    int32_t currentlvl = 0;
    // The highest market level.
    int32_t maxlvl = 0;
    int32_t currentSublvl = 0;
    int32_t subLevelRequiered = 0;
    // Price of the next market level; multiplied by costMultiplier at every level-up.
    double upgradeCost = 0;
    double costMultiplier = 0;
    std::string icon;
    ResourceType resourceTypeNeeded = ResourceType::Gems;

    int32_t CurrentLevel() const;
    void SetCurrentLevel(int32_t level) const;
    int32_t CurrentSubLevel() const;
    void SetCurrentSubLevel(int32_t level) const;
    int32_t CurrentSubLevelRequiered() const;
    void SetCurrentSubLevelRequiered(int32_t level) const;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("Title", self.Title);
        v("currentlvl", self.currentlvl);
        v("maxlvl", self.maxlvl);
        v("currentSublvl", self.currentSublvl);
        v("subLevelRequiered", self.subLevelRequiered);
        v("upgradeCost", self.upgradeCost);
        v("costMultiplier", self.costMultiplier);
        v("icon", self.icon);
        v("resourceTypeNeeded", self.resourceTypeNeeded);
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
};

}  // namespace gameplay

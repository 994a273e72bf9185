#pragma once
// One farm: its produced currency, its income and capacity upgrades and its own level.
//
// Upgrade values and prices are tables by (farm level, upgrade level): values[farm level - 1].Value[upgrade
// level]. The upgrade levels live in the asset (and the save file); the farm's level, sub-level and required
// sub-level in the preference keys of its level record. A lookup outside a table logs an error and takes the
// nearest entry (0 for an empty table).
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/design/building_level_property.h"
#include "core/design/farm_property.h"
#include "core/economy/resource_type.h"
#include "engine/core/event.h"

namespace gameplay {

struct FarmUpgradePropertyValue {
    std::vector<double> Value;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("Value", self.Value);
    }
};

struct FarmUpgradePropertyCost {
    std::vector<double> Cost;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("Cost", self.Cost);
    }
};

struct FarmUpgradeProperty {
    std::string Title;
    // The live upgrade level.
    int32_t currentlvl = 0;
    int32_t maxlvl = 0;
    std::string icon;
    std::vector<FarmUpgradePropertyValue> values;
    ResourceType resourceTypeNeeded = ResourceType::Gems;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("Title", self.Title);
        v("currentlvl", self.currentlvl);
        v("maxlvl", self.maxlvl);
        v("icon", self.icon);
        v("values", self.values);
        v("resourceTypeNeeded", self.resourceTypeNeeded);
    }
};

struct FarmUpgradeData {
    FarmUpgradeProperty income;
    FarmUpgradeProperty capacity;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("income", self.income);
        v("capacity", self.capacity);
    }
};

// A farm's level record, under the keys "Farm" + title + "CurrentLevel" / "CurrentSubLevel" /
// "CurrentSubLevelRequiered".
struct FarmLevelProperty : BuildingLevelProperty {
    FarmLevelProperty() = default;
    // The fields in record order.
    FarmLevelProperty(std::string title, int32_t level, int32_t maxLevel, int32_t subLevel, int32_t subLevelRequired,
                      int32_t subLevelRequiredIncrease, double levelUpCost, double levelUpCostMultiplier,
                      std::string iconName, ResourceType currency)
        : BuildingLevelProperty(std::move(title), level, maxLevel, subLevel, subLevelRequired, levelUpCost,
                                levelUpCostMultiplier, std::move(iconName), currency),
          subLevelRequieredIncrease(subLevelRequiredIncrease) {}

    // How much the required sub-level grows at every level-up.
    int32_t subLevelRequieredIncrease = 0;

    std::string KeyPrefix() const override { return "Farm" + Title; }

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        VisitLevelFields(v, self, [&] { v("subLevelRequieredIncrease", self.subLevelRequieredIncrease); });
    }
};

struct FarmDataSerializable;

class FarmData {
public:
    static constexpr std::string_view kTypeName = "FarmData";

    std::string FarmName;
    ResourceType resourceToFarm = ResourceType::Meat;
    FarmUpgradeData farmUpgradeData;
    FarmLevelProperty farmLevelData;
    // Upgrade prices by [farm level - 1][upgrade level], shared by both upgrades.
    std::vector<FarmUpgradePropertyCost> cost;

    // Raised with the farm after UpgradeProperty or IncreaseFarmLevel: the farm re-reads its income and
    // capacity. One event per engine.
    static engine::Event<const FarmData&>& OnLevelChanged();

    // Upgrade level + 1 and farm sub-level + 1.
    void UpgradeProperty(FarmUpgradeProperty& property);
    void IncreaseSubLevel();
    // Farm level + 1; the required sub-level grows by subLevelRequieredIncrease; both upgrades back to level 0
    // (the sub-level is kept); the level-up price is multiplied by its multiplier.
    void IncreaseFarmLevel();

    double GetValue(const FarmUpgradeProperty& property) const;
    double GetCost(const FarmUpgradeProperty& property) const;
    // Whether `cost` holds a price for the property's current level (no log).
    bool HasCost(const FarmUpgradeProperty& property) const;
    // The value at the next upgrade level.
    double NextPropertyLevelFloat(const FarmUpgradeProperty& property) const;
    // NextPropertyLevelFloat in the general number format.
    std::string NextPropertyLevel(const FarmUpgradeProperty& property) const;
    std::string NextPropertyLevelNotRounded(const FarmUpgradeProperty& property) const;
    bool IsPropertyMaxLevel(const FarmUpgradeProperty& property) const {
        return property.currentlvl >= property.maxlvl;
    }
    // The level's, income's or capacity's icon; none for other values.
    std::string GetIcon(FarmProperty type) const;
    void SetFarmUpgradeData(FarmUpgradeData data) { farmUpgradeData = std::move(data); }
    void SetFarmLevelData(FarmLevelProperty data) { farmLevelData = std::move(data); }

    // The save record: every field whole.
    FarmDataSerializable Serialize() const;
    // Takes the name, the produced currency, both upgrade levels, the level record's seeds (level, sub-level,
    // required sub-level) and level-up price, and the price table.
    void Deserialize(const FarmDataSerializable& record);

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("FarmName", self.FarmName);
        v("resourceToFarm", self.resourceToFarm);
        v("farmUpgradeData", self.farmUpgradeData);
        v("farmLevelData", self.farmLevelData);
        v("cost", self.cost);
    }

private:
    double ValueAt(const FarmUpgradeProperty& property, int32_t upgradeLevel) const;
};

}  // namespace gameplay

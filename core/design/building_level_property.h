#pragma once
// The level record of a building with levels of its own (the black market, a farm): its level, its sub-level
// (upgrades bought on the way to the next level), the sub-level required for the next level, the level-up price
// and its multiplier, its icon and currency.
//
// The level, sub-level and required sub-level sit in the integer preference keys KeyPrefix() + "CurrentLevel" /
// "CurrentSubLevel" / "CurrentSubLevelRequiered"; a missing key is first written from its seed field.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "core/economy/resource_type.h"

namespace gameplay {

struct BuildingLevelProperty {
    BuildingLevelProperty() = default;
    BuildingLevelProperty(std::string title, int32_t level, int32_t maxLevel, int32_t subLevel,
                          int32_t subLevelRequired, double levelUpCost, double levelUpCostMultiplier,
                          std::string iconName, ResourceType currency)
        : Title(std::move(title)),
          currentlvl(level),
          maxlvl(maxLevel),
          currentSublvl(subLevel),
          subLevelRequiered(subLevelRequired),
          upgradeCost(levelUpCost),
          costMultiplier(levelUpCostMultiplier),
          icon(std::move(iconName)),
          resourceTypeNeeded(currency) {}
    BuildingLevelProperty(const BuildingLevelProperty&) = default;
    BuildingLevelProperty(BuildingLevelProperty&&) = default;
    BuildingLevelProperty& operator=(const BuildingLevelProperty&) = default;
    BuildingLevelProperty& operator=(BuildingLevelProperty&&) = default;
    virtual ~BuildingLevelProperty() = default;

    std::string Title;
    int32_t currentlvl = 0;
    // The highest level.
    int32_t maxlvl = 0;
    int32_t currentSublvl = 0;
    int32_t subLevelRequiered = 0;
    // Price of the next level; multiplied by costMultiplier at every level-up.
    double upgradeCost = 0;
    double costMultiplier = 0;
    std::string icon;
    ResourceType resourceTypeNeeded = ResourceType::Gems;

    // What the three preference keys begin with.
    virtual std::string KeyPrefix() const = 0;
    std::string CurrentLevelKey() const { return KeyPrefix() + "CurrentLevel"; }
    std::string CurrentSubLevelKey() const { return KeyPrefix() + "CurrentSubLevel"; }
    std::string CurrentSubLevelRequieredKey() const { return KeyPrefix() + "CurrentSubLevelRequiered"; }

    int32_t CurrentLevel() const;
    void SetCurrentLevel(int32_t level) const;
    int32_t CurrentSubLevel() const;
    void SetCurrentSubLevel(int32_t level) const;
    int32_t CurrentSubLevelRequiered() const;
    void SetCurrentSubLevelRequiered(int32_t level) const;

    // Sub-level + 1.
    void IncreaseSubLevel() const;
    // Level + 1; resetUpgrades(new level) puts the building's upgrades back and answers by how much the required
    // sub-level grows; the level-up price is multiplied by its multiplier.
    void LevelUp(const std::function<int32_t(int32_t newLevel)>& resetUpgrades);

    // The fields in record order; between() visits a building's own fields that sit between the required
    // sub-level and the level-up price.
    template <typename Visitor, typename Self, typename Between>
    static void VisitLevelFields(Visitor& v, Self& self, Between between) {
        v("Title", self.Title);
        v("currentlvl", self.currentlvl);
        v("maxlvl", self.maxlvl);
        v("currentSublvl", self.currentSublvl);
        v("subLevelRequiered", self.subLevelRequiered);
        between();
        v("upgradeCost", self.upgradeCost);
        v("costMultiplier", self.costMultiplier);
        v("icon", self.icon);
        v("resourceTypeNeeded", self.resourceTypeNeeded);
    }
};

}  // namespace gameplay

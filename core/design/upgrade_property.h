#pragma once
// One upgradable value of a design data asset: design seeds, a value formula and a cost formula.
//
// The live level and maximum sit in the integer preference keys "UpgradeProperty_{market}_{title}_CurrentLevel"
// and "..._MaxLevel". A missing key is first written from the seed (currentlvl, maxlvl; for the level, from the
// older key "UpgradePropertyCurrentLevel" + title when that one exists) and then read back, so later changes
// of the seeds no longer matter. Properties with the same market and title share one level and maximum.
// Writes are not flushed here.
//
// A change of the live level raises OnLevelChanged with the property: the components that read an upgrade
// subscribe when they wake and re-read their values, so a purchase never has to know who reads what.
#include <cstdint>
#include <string>
#include <vector>

#include "core/design/formula_type.h"
#include "engine/core/event.h"
#include "core/design/market_type.h"
#include "core/economy/resource_type.h"
#include "core/design/level_requirement.h"

namespace gameplay {

class UpgradeProperty {
public:
    static constexpr std::string_view kLegacyLevelKeyPrefix = "UpgradePropertyCurrentLevel";

    gameplay::MarketType MarketType = gameplay::MarketType::PlayerUpgrade;
    std::string Title;
    std::string icon;
    int32_t currentlvl = 0;
    // A new GUID per construction, from the identifiers' own seedable random stream; nothing reads it.
    std::string uniqueID;
    int32_t maxlvl = 0;

    FormulaType valueFormulaType = FormulaType::ValueMultiplier;
    float initialValue = 0;
    float valueMultiplier = 0;
    float valueAdditioner = 0;
    float X3 = 0;
    float X2 = 0;
    float X1 = 0;
    float A = 0;
    FormulaTypeCustom valueFormulaTypeCustom = FormulaTypeCustom::MoveSpeed;

    FormulaType costFormulaType = FormulaType::ValueMultiplier;
    double initialCost = 0;
    double costMultiplier = 0;
    bool nonLinearCostMultiplier = false;
    std::vector<int64_t> firstLevelsCosts;
    double costAdditioner = 0;
    double cX3 = 0;
    double cX2 = 0;
    double cX1 = 0;
    double cA = 0;
    FormulaTypeCustom costFormulaTypeCustom = FormulaTypeCustom::MoveSpeed;

    ResourceType resourceTypeNeeded = ResourceType::Gems;
    std::vector<SpecialLevelRequirement> specialLevels;

    UpgradeProperty();

    // Restarts the identifiers' stream: the properties built afterwards get the same identifiers again.
    static void SeedIdentifiers(uint32_t seed);

    // Raised after SetCurrentLevel writes a level other than the live one; one event per engine.
    static engine::Event<const UpgradeProperty&>& OnLevelChanged();
    // Whether `other` is this property or one sharing its level and maximum (same market and title).
    bool SharesLevelWith(const UpgradeProperty& other) const {
        return &other == this || (other.MarketType == MarketType && other.Title == Title);
    }

    std::string CurrentLevelKey() const;
    std::string MaxLevelKey() const;

    int32_t CurrentLevel() const;
    void SetCurrentLevel(int32_t level);
    int32_t MaxLevel() const;
    void SetMaxLevel(int32_t level);

    // The value at the live level; level 1 gives the initial value, a polynomial value is rounded up.
    float currentValue() const;
    // The price of the next level, asked at the live level. Callers that need a whole price round it half to even.
    double upgradeCost() const;

    bool ShouldHideInitialValueField() const {
        return valueFormulaType == FormulaType::Custom || valueFormulaType == FormulaType::Polynomial;
    }
    bool ShouldHideExampleField() const {
        return costFormulaType == FormulaType::Custom || costFormulaType == FormulaType::Polynomial ||
               nonLinearCostMultiplier;
    }
    int32_t GetSL() const { return 0; }

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("MarketType", self.MarketType);
        v("Title", self.Title);
        v("icon", self.icon);
        v("currentlvl", self.currentlvl);
        v("uniqueID", self.uniqueID);
        v("maxlvl", self.maxlvl);
        v("valueFormulaType", self.valueFormulaType);
        v("initialValue", self.initialValue);
        v("valueMultiplier", self.valueMultiplier);
        v("valueAdditioner", self.valueAdditioner);
        v("X3", self.X3);
        v("X2", self.X2);
        v("X1", self.X1);
        v("A", self.A);
        v("valueFormulaTypeCustom", self.valueFormulaTypeCustom);
        v("costFormulaType", self.costFormulaType);
        v("initialCost", self.initialCost);
        v("costMultiplier", self.costMultiplier);
        v("nonLinearCostMultiplier", self.nonLinearCostMultiplier);
        v("firstLevelsCosts", self.firstLevelsCosts);
        v("costAdditioner", self.costAdditioner);
        v("cX3", self.cX3);
        v("cX2", self.cX2);
        v("cX1", self.cX1);
        v("cA", self.cA);
        v("costFormulaTypeCustom", self.costFormulaTypeCustom);
        v("resourceTypeNeeded", self.resourceTypeNeeded);
        v("specialLevels", self.specialLevels);
    }
};

}  // namespace gameplay

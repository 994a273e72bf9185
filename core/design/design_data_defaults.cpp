/*
 * Builds each design data asset in code, small enough to be harmless yet complete enough for the
 * lookups that index its tables. Most upgrades pass through Settle or SettleFarmUpgrade, which put
 * the level at its maximum; the asset functions then add titles, currencies and tables whose sizes
 * fit those maximums. Every call builds new objects, so no two results share an upgrade.
 */
#include "core/design/design_data_defaults.h"

#include <string>

namespace gameplay {

namespace {

// At level 1 of 1, valued by `kind` (or a flat `value`), priced out of reach.
void Settle(UpgradeProperty& property, MarketType market, std::string title, float value,
            FormulaType kind = FormulaType::ValueAdditioner, FormulaTypeCustom custom = FormulaTypeCustom::MoveSpeed) {
    property.MarketType = market;
    property.Title = std::move(title);
    // Level and maximum are equal, which is what marks the upgrade as fully bought; raising only
    // the maximum would put it on sale.
    property.currentlvl = 1;
    property.maxlvl = 1;
    property.valueFormulaType = kind;
    property.valueFormulaTypeCustom = custom;
    property.initialValue = value;
    property.costFormulaType = FormulaType::ValueAdditioner;
    property.initialCost = DesignDataDefaults::kOutOfReachPrice;
}

void SettleFarmUpgrade(FarmUpgradeProperty& property, std::string title) {
    property.Title = std::move(title);
    property.currentlvl = 0;
    property.maxlvl = 0;
    // One row holding one value: enough for farm level 1 and upgrade level 0, the only ones these
    // defaults reach. A higher maximum needs a longer row.
    property.values = {FarmUpgradePropertyValue{{0.0}}};
    property.resourceTypeNeeded = ResourceType::Meat;
}

}  // namespace

GameData DesignDataDefaults::Game() {
    GameData data;
    const auto& names = EnumNames<AreasManager::AreaType>::names;
    // The index doubles as the enumerator, so the names must be listed by value from 0. Index 0
    // gets {first type, false, 0}, index 2 gets {third type, true, 2}.
    for (std::size_t i = 0; i < names.size(); ++i)
        data.areas.push_back(Areas{static_cast<AreasManager::AreaType>(i), i != 0, static_cast<int32_t>(i)});
    // One entry is the minimum, since an empty experience table fails validation.
    data.levels = {Levels{100}};
    // A single tint, already unlocked, so that tint index 0 has something to refer to.
    auto tint = std::make_shared<SpiderTint>();
    tint->unlocked = true;
    data.colors = {tint};
    return data;
}

PlayerData DesignDataDefaults::Player() {
    PlayerData data;
    PlayerUpgradeData& p = data.playerData;
    const MarketType market = MarketType::PlayerUpgrade;
    // Five of the seven upgrades name a custom formula next to their starting value; the tentacles
    // and the group attack keep Settle's defaults and a plain 1. Titles must stay distinct, as
    // validation demands.
    Settle(*p.catchingSpeed, market, "Catching Speed", 16, FormulaType::Custom, FormulaTypeCustom::CathingSpeed);
    Settle(*p.cargoCapacity, market, "Cargo Capacity", 4, FormulaType::Custom, FormulaTypeCustom::Cargo);
    Settle(*p.catchingTentacles, market, "Catching Tentacles", 1);
    Settle(*p.groupAttack, market, "Group Attack", 1);
    Settle(*p.moveSpeed, market, "Move Speed", 10, FormulaType::Custom, FormulaTypeCustom::MoveSpeed);
    Settle(*p.catchingRadius, market, "Catching Radius", 15.5f, FormulaType::Custom, FormulaTypeCustom::CatchingRadius);
    Settle(*p.maxHealth, market, "Max Health", 22, FormulaType::Custom, FormulaTypeCustom::HP);
    return data;
}

BMData DesignDataDefaults::BlackMarket() {
    BMData data;
    static constexpr std::array<const char*, 11> titles = {
        "Turbo Speed", "Stomach",    "Hull Up",  "Strong Thread", "Fridge",       "Hull Armor",
        "Slow Silk",   "Hull Regen", "XP Bonus", "Mine Power",    "Far Tentacles"};
    // All() copies the shared pointers, not the upgrades, so writing through them fills the
    // upgrades inside data. The titles above must follow its order: index 3 is strongThread, hence
    // "Strong Thread".
    const auto properties = data.bmUpgradeData.All();
    for (std::size_t i = 0; i < properties.size(); ++i) {
        BMUpgradeProperty& property = *properties[i];
        Settle(property, MarketType::BlackMarket, titles[i], 0);
        // Replaces the 1 of 1 from Settle: market upgrades start at level 0, and their maximum has
        // to agree with the 0 in maxLvl below.
        property.currentlvl = 0;
        property.maxlvl = 0;
        property.marquetLvlRequiere = 1;
        // Together with the upgrade's own value this makes two entries. At market level 1 the
        // lookup index is 1 - 1 + 1 = 1, which is this formula.
        property.additionalValueFormulas = {ValueFormula{FormulaType::ValueAdditioner}};
        property.resourceTypeNeeded = ResourceType::Teeth;
    }
    data.bmLevelData.Title = "Black Market";
    data.bmLevelData.currentlvl = 1;
    data.bmLevelData.maxlvl = 1;
    // The sub-level seed stays 0, one short of this requirement, and upgrades with a maximum of 0
    // offer no purchase to close the gap.
    data.bmLevelData.subLevelRequiered = 1;
    data.bmLevelData.upgradeCost = kOutOfReachPrice;
    // A level-up multiplies the price by this, so 1 keeps it at 1e15, where the field's own
    // default of 0 would make the next level free.
    data.bmLevelData.costMultiplier = 1;
    data.bmLevelData.resourceTypeNeeded = ResourceType::Gems;
    data.maxLvl = {0};
    return data;
}

FarmData DesignDataDefaults::Farm(FarmType type) {
    FarmData data;
    switch (type) {
        case FarmType::smallMeatFarm:
            data.FarmName = "Small Meat Farm";
            data.resourceToFarm = ResourceType::Meat;
            break;
        case FarmType::purpleFragmentFarm:
            data.FarmName = "Purple Fragment Farm";
            data.resourceToFarm = ResourceType::purpleFragment;
            break;
        // Also takes the ordinary meat farm and any value without a case of its own.
        default:
            data.FarmName = "Meat Farm";
            data.resourceToFarm = ResourceType::Meat;
            break;
    }
    SettleFarmUpgrade(data.farmUpgradeData.income, "Income");
    SettleFarmUpgrade(data.farmUpgradeData.capacity, "Capacity");
    // Reads the name chosen in the switch, so it has to come after it.
    data.farmLevelData.Title = data.FarmName;
    data.farmLevelData.currentlvl = 1;
    data.farmLevelData.maxlvl = 1;
    data.farmLevelData.subLevelRequiered = 1;
    data.farmLevelData.upgradeCost = kOutOfReachPrice;
    data.farmLevelData.costMultiplier = 1;
    data.farmLevelData.resourceTypeNeeded = ResourceType::Gems;
    // One price row with one price, matching the single value row of each farm upgrade.
    data.cost = {FarmUpgradePropertyCost{{kOutOfReachPrice}}};
    return data;
}

MiniBotData DesignDataDefaults::MiniBot(MiniBotType type) {
    MiniBotData data;
    MiniBotUpgradeData& m = data.mrUpgradeData;
    m.type = type;
    // Any type other than Deliver gets the catcher titles.
    const std::string prefix = type == MiniBotType::Deliver ? "Deliver " : "Catcher ";
    const MarketType market = MarketType::BotMarket;
    Settle(*m.Count, market, prefix + "Count", 0);
    Settle(*m.CatchingSpeed, market, prefix + "Catching Speed", 10);
    Settle(*m.MaxCargo, market, prefix + "Max Cargo", 1);
    Settle(*m.MoveSpeed, market, prefix + "Move Speed", 5);
    Settle(*m.ExtraSilk, market, prefix + "Extra Silk", 0);
    return data;
}

ResourcesData DesignDataDefaults::Resources() {
    ResourcesData data;
    // Walking the names keeps the entries in enumeration order, which validation requires. The
    // icon is derived from the name just stored: "Gems" would give "icon_Gems".
    for (std::string_view name : EnumNames<ResourceType>::names) {
        auto entry = std::make_shared<ResourcesTypes>();
        entry->name = std::string(name);
        entry->icon = "icon_" + entry->name;
        data.Ressources.push_back(std::move(entry));
    }
    return data;
}

}  // namespace gameplay

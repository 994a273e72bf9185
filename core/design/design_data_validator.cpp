/*
 * Checks the values of design assets already read into records and appends each breach to the
 * caller's Problems list, so one pass can report several mistakes instead of stopping at the
 * first. Each Validate overload handles one kind of asset and builds the paths that name the
 * offending entries. The player, market and bot overloads hand their upgrade sets to
 * CheckProperties, which runs CheckProperty on each entry with one shared set of titles; the farm
 * overload sends its two upgrades through CheckFarmUpgrade. The records are only read, and no
 * state is kept between calls.
 */
#include "core/design/design_data_validator.h"

#include <algorithm>
#include <set>
#include <string>

namespace gameplay {

namespace {

using engine::record_json::Problems;

std::string Number(int64_t value) { return std::to_string(value); }

// The default case turns away the kinds not listed, so a newly added formula is rejected as a
// value curve until it gets a case here.
bool HasValueTable(FormulaTypeCustom kind) {
    switch (kind) {
        case FormulaTypeCustom::MoveSpeed:
        case FormulaTypeCustom::CathingSpeed:
        case FormulaTypeCustom::Cargo:
        case FormulaTypeCustom::CatchingRadius:
        case FormulaTypeCustom::HP: return true;
        default: return false;
    }
}

// Prices accept other custom formulas than values do: GroupAttack passes here and fails
// HasValueTable, while HP does the opposite.
bool HasCostTable(FormulaTypeCustom kind) {
    return kind == FormulaTypeCustom::GroupAttack || kind == FormulaTypeCustom::CacthingTentacle;
}

// The caller passes the same titles set for all entries of one upgrade set, so a repeated title is
// reported at the later entry. Only a null property ends the check early, since nothing else can
// be read from it.
void CheckProperty(const UpgradeProperty* property, MarketType market, const std::string& path,
                   std::set<std::string>& titles, Problems& problems) {
    if (!property) {
        problems.Add(path, "missing");
        return;
    }
    // An empty title is not put into the set, so two untitled entries each report the empty title
    // and no duplicate on top.
    if (property->Title.empty()) problems.Add(path, "Title is empty");
    else if (!titles.insert(property->Title).second)
        problems.Add(path, "Title \"" + property->Title + "\" is used twice (the two would share one level)");
    if (property->MarketType != market)
        problems.Add(path, "MarketType must be " + std::string(EnumName(market)));
    if (property->maxlvl < 0) problems.Add(path, "maxlvl is below 0");
    // A negative maxlvl counts as 0 here: with maxlvl -2 a currentlvl of 0 adds no second problem,
    // and with maxlvl 5 the accepted levels are 0 to 5.
    if (property->currentlvl < 0 || property->currentlvl > std::max(property->maxlvl, 0))
        problems.Add(path, "currentlvl must lie between 0 and maxlvl");
    // The custom kind matters only while the formula type is Custom; under another type its
    // content is ignored. The price check below works the same way.
    if (property->valueFormulaType == FormulaType::Custom && !HasValueTable(property->valueFormulaTypeCustom))
        problems.Add(path, "valueFormulaTypeCustom " + std::string(EnumName(property->valueFormulaTypeCustom)) +
                               " has no value curve");
    if (property->costFormulaType == FormulaType::Custom && !HasCostTable(property->costFormulaTypeCustom))
        problems.Add(path, "costFormulaTypeCustom " + std::string(EnumName(property->costFormulaTypeCustom)) +
                               " has no price table");
    for (int64_t price : property->firstLevelsCosts)
        if (price < 0) problems.Add(path, "firstLevelsCosts holds a negative price");
    for (std::size_t i = 0; i < property->specialLevels.size(); ++i) {
        const SpecialLevelRequirement& requirement = property->specialLevels[i];
        const std::string at = path + ".specialLevels[" + Number(static_cast<int64_t>(i)) + "]";
        // Equal ends pass, while a range from 10 to 9 is reported. The path names the requirement
        // and not the range, so two bad ranges in one requirement add the same text twice.
        for (const LevelRange& range : requirement.LevelRanges)
            if (range.From > range.To) problems.Add(at, "a level range ends before it starts");
        if (requirement.resourcesNeeded.empty()) problems.Add(at, "asks for no currency");
        for (const SpecialLevelsResourcesNeeded& need : requirement.resourcesNeeded)
            if (!(need.ressourceAmount > 0)) problems.Add(at, "asks for an amount that is not above 0");
    }
}

// N is deduced from both arrays, so a name list of another length than the upgrade set does not
// compile. The pairing is by position alone: names[i] has to belong to properties[i], or problems
// point at the wrong entry.
template <typename Record, std::size_t N>
void CheckProperties(const std::array<std::shared_ptr<Record>, N>& properties,
                     const std::array<std::string_view, N>& names, MarketType market, const std::string& path,
                     Problems& problems) {
    std::set<std::string> titles;
    for (std::size_t i = 0; i < N; ++i)
        CheckProperty(properties[i].get(), market, path + "." + std::string(names[i]), titles, problems);
}

void CheckFarmUpgrade(const FarmUpgradeProperty& property, int32_t farmLevels, const std::string& path,
                      Problems& problems) {
    if (property.Title.empty()) problems.Add(path, "Title is empty");
    if (property.maxlvl < 0) problems.Add(path, "maxlvl is below 0");
    if (property.currentlvl < 0 || property.currentlvl > std::max(property.maxlvl, 0))
        problems.Add(path, "currentlvl must lie between 0 and maxlvl");
    // Rows are indexed by farm level - 1, so 5 farm levels need rows 0 to 4. Surplus rows are
    // accepted, but the loop below still checks their contents.
    if (static_cast<int64_t>(property.values.size()) < farmLevels)
        problems.Add(path, "values needs a row for each of the " + Number(farmLevels) + " farm levels");
    for (std::size_t row = 0; row < property.values.size(); ++row) {
        const auto& entries = property.values[row].Value;
        // Level 0 has a value of its own, hence the + 1: a maxlvl of 10 needs 11 entries. The sum
        // is made in 64 bits so that the largest int32_t cannot overflow.
        if (static_cast<int64_t>(entries.size()) < static_cast<int64_t>(property.maxlvl) + 1)
            problems.Add(path + ".values[" + Number(static_cast<int64_t>(row)) + "]",
                         "needs a value for every upgrade level from 0 to " + Number(property.maxlvl));
        if (std::any_of(entries.begin(), entries.end(), [](double v) { return v < 0; }))
            problems.Add(path + ".values[" + Number(static_cast<int64_t>(row)) + "]", "holds a negative value");
    }
}

}  // namespace

void DesignDataValidator::Validate(const GameData& data, Problems& problems) {
    if (data.levels.empty()) problems.Add("levels", "needs at least one experience level");
    for (std::size_t i = 0; i < data.levels.size(); ++i)
        if (data.levels[i].xpRequired < 0)
            problems.Add("levels[" + Number(static_cast<int64_t>(i)) + "]", "xpRequired is below 0");
    // An empty table counts as one level, so a currentLevel of 0 does not add a second problem to
    // the one about the missing levels. With 5 levels the accepted indexes are 0 to 4.
    const std::size_t levelCount = std::max<std::size_t>(data.levels.size(), 1);
    // The negative test has to come first, because the cast would turn -1 into a huge unsigned
    // index.
    if (data.currentLevel < 0 || static_cast<std::size_t>(data.currentLevel) >= levelCount)
        problems.Add("currentLevel", "must be a level of the table");
    if (data.currentXPAmount < 0) problems.Add("currentXPAmount", "is below 0");
    std::set<AreasManager::AreaType> seen;
    for (std::size_t i = 0; i < data.areas.size(); ++i) {
        const std::string at = "areas[" + Number(static_cast<int64_t>(i)) + "]";
        if (!seen.insert(data.areas[i].areaType).second) problems.Add(at, "area type listed twice");
        if (data.areas[i].lvlRequired < 0) problems.Add(at, "lvlRequired is below 0");
    }
    for (std::size_t i = 0; i < data.colors.size(); ++i) {
        const std::string at = "colors[" + Number(static_cast<int64_t>(i)) + "]";
        if (!data.colors[i]) problems.Add(at, "missing");
        else if (data.colors[i]->price < 0) problems.Add(at, "price is below 0");
    }
    // Index 0 is accepted even when colors is empty; a higher index must exist, so with 3 colors
    // index 2 passes and index 3 is reported.
    if (data.selectedColorIndex < 0 ||
        (data.selectedColorIndex > 0 && static_cast<std::size_t>(data.selectedColorIndex) >= data.colors.size()))
        problems.Add("selectedColorIndex", "is not a tint of colors");
}

void DesignDataValidator::Validate(const PlayerData& data, Problems& problems) {
    CheckProperties(data.playerData.All(), EnumNames<PlayerUpgradeType>::names, MarketType::PlayerUpgrade,
                    "playerData", problems);
}

void DesignDataValidator::Validate(const BMData& data, Problems& problems) {
    const BMLevelProperty& market = data.bmLevelData;
    if (market.Title.empty()) problems.Add("bmLevelData", "Title is empty");
    if (market.maxlvl < 1) problems.Add("bmLevelData", "maxlvl must be at least 1");
    if (market.currentlvl < 1 || market.currentlvl > std::max(market.maxlvl, 1))
        problems.Add("bmLevelData", "currentlvl must lie between 1 and maxlvl");
    if (market.upgradeCost < 0 || market.costMultiplier < 0)
        problems.Add("bmLevelData", "upgradeCost and costMultiplier must not be negative");
    // The table is read at market level - 1, so a maxlvl of 4 needs at least 4 entries; more are
    // accepted.
    if (static_cast<int64_t>(data.maxLvl.size()) < market.maxlvl)
        problems.Add("maxLvl", "needs an entry for each of the " + Number(market.maxlvl) + " market levels");
    if (std::any_of(data.maxLvl.begin(), data.maxLvl.end(), [](int32_t v) { return v < 0; }))
        problems.Add("maxLvl", "holds a level below 0");

    // CheckProperties needs exactly as many names as upgrades, so the first 11 enumeration names
    // are copied into an array of that size. This relies on All() returning the upgrades in
    // enumeration order.
    std::array<std::string_view, 11> names{};
    std::copy_n(EnumNames<BMUpgradeType>::names.begin(), 11, names.begin());
    const auto properties = data.bmUpgradeData.All();
    CheckProperties(properties, names, MarketType::BlackMarket, "bmUpgradeData", problems);
    for (std::size_t i = 0; i < properties.size(); ++i) {
        const BMUpgradeProperty* property = properties[i].get();
        // CheckProperties has already reported a null entry as missing.
        if (!property) continue;
        const std::string at = "bmUpgradeData." + std::string(names[i]);
        if (property->marquetLvlRequiere < 1 || property->marquetLvlRequiere > std::max(market.maxlvl, 1)) {
            problems.Add(at, "marquetLvlRequiere must be a market level");
            // Without a valid first market level the number of formulas cannot be worked out, so
            // the remaining checks of this upgrade are skipped.
            continue;
        }
        // Both ends count: an upgrade offered from market level 3 under a maxlvl of 5 needs 3
        // formulas, for levels 3, 4 and 5.
        const int64_t needed = static_cast<int64_t>(market.maxlvl) - property->marquetLvlRequiere + 1;
        if (static_cast<int64_t>(property->additionalValueFormulas.size()) < needed)
            problems.Add(at, "needs " + Number(needed) + " additionalValueFormulas, one per market level from " +
                                 Number(property->marquetLvlRequiere) + " to " + Number(market.maxlvl));
        // The bounds test guards the index below. When it fails, the checks above have already
        // reported the level or the short table, so nothing is added here.
        if (market.currentlvl >= 1 && static_cast<std::size_t>(market.currentlvl) <= data.maxLvl.size() &&
            property->maxlvl != data.maxLvl[static_cast<std::size_t>(market.currentlvl) - 1])
            problems.Add(at, "maxlvl must equal maxLvl of the starting market level");
    }
}

void DesignDataValidator::Validate(const FarmData& data, Problems& problems) {
    const FarmLevelProperty& farm = data.farmLevelData;
    if (data.FarmName.empty()) problems.Add("FarmName", "is empty");
    if (farm.Title.empty()) problems.Add("farmLevelData", "Title is empty");
    if (farm.maxlvl < 1) problems.Add("farmLevelData", "maxlvl must be at least 1");
    if (farm.currentlvl < 1 || farm.currentlvl > std::max(farm.maxlvl, 1))
        problems.Add("farmLevelData", "currentlvl must lie between 1 and maxlvl");
    if (farm.upgradeCost < 0 || farm.costMultiplier < 0)
        problems.Add("farmLevelData", "upgradeCost and costMultiplier must not be negative");
    const FarmUpgradeData& upgrades = data.farmUpgradeData;
    CheckFarmUpgrade(upgrades.income, farm.maxlvl, "farmUpgradeData.income", problems);
    CheckFarmUpgrade(upgrades.capacity, farm.maxlvl, "farmUpgradeData.capacity", problems);
    // Two empty titles are left out because CheckFarmUpgrade has reported each of them.
    if (!upgrades.income.Title.empty() && upgrades.income.Title == upgrades.capacity.Title)
        problems.Add("farmUpgradeData", "income and capacity share one Title");

    // Both upgrades read the same price table, so the one with more levels sets the row length.
    // Prices need no + 1, unlike values: with maxima of 10 and 8 a row needs 10 prices, for levels
    // 0 to 9, as nothing is bought at the last level.
    const int64_t levels = std::max(upgrades.income.maxlvl, upgrades.capacity.maxlvl);
    if (static_cast<int64_t>(data.cost.size()) < farm.maxlvl)
        problems.Add("cost", "needs a row for each of the " + Number(farm.maxlvl) + " farm levels");
    for (std::size_t row = 0; row < data.cost.size(); ++row) {
        const auto& prices = data.cost[row].Cost;
        const std::string at = "cost[" + Number(static_cast<int64_t>(row)) + "]";
        if (static_cast<int64_t>(prices.size()) < levels)
            problems.Add(at, "needs a price for every upgrade level below " + Number(levels));
        if (std::any_of(prices.begin(), prices.end(), [](double v) { return v < 0; }))
            problems.Add(at, "holds a negative price");
    }
}

void DesignDataValidator::Validate(const MiniBotData& data, MiniBotType expectedType, Problems& problems) {
    if (data.mrUpgradeData.type != expectedType)
        problems.Add("mrUpgradeData.type", "must be " + std::string(EnumName(expectedType)));
    // The five names are only used in problem paths and must follow the order in which All()
    // returns the upgrades.
    CheckProperties(data.mrUpgradeData.All(),
                    std::array<std::string_view, 5>{"Count", "CatchingSpeed", "MaxCargo", "MoveSpeed", "ExtraSilk"},
                    MarketType::BotMarket, "mrUpgradeData", problems);
}

void DesignDataValidator::Validate(const ResourcesData& data, Problems& problems) {
    constexpr std::size_t count = EnumCount<ResourceType>();
    // A wrong count does not end the check; the entries present are still compared one by one, so
    // a currency left out in the middle also shows up as wrong names from that position on.
    if (data.Ressources.size() != count)
        problems.Add("Ressources", "needs exactly " + Number(count) + " currencies, one per ResourceType");
    for (std::size_t i = 0; i < data.Ressources.size(); ++i) {
        const std::string at = "Ressources[" + Number(static_cast<int64_t>(i)) + "]";
        const ResourcesTypes* entry = data.Ressources[i].get();
        if (!entry) {
            problems.Add(at, "missing");
            continue;
        }
        // Positions past the enumeration get an empty expected name, which keeps names[i] inside
        // its array and selects the "too many" problem below.
        const std::string_view expected = i < count ? EnumNames<ResourceType>::names[i] : std::string_view{};
        if (expected.empty())
            problems.Add(at, "is one currency too many");
        else if (entry->name != expected)
            problems.Add(at, "name must be \"" + std::string(expected) + "\" (currencies in ResourceType order)");
        if (entry->amount < 0) problems.Add(at, "amount is below 0");
    }
}

// Quest data has no rules beyond its shape, so this overload adds no problem.
void DesignDataValidator::Validate(const QuestData&, Problems&) {}

}  // namespace gameplay

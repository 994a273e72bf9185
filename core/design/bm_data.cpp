/*
 * Works out the levels, prices and values of the market's upgrades from two shared parts:
 * bmLevelData for the market level and bmUpgradeData for the single upgrades. Buying an upgrade
 * raises its level and the market's sublevel, while a market level-up zeroes the upgrades, gives
 * them new maxima and then sums those into a new sublevel figure. Prices and values are computed
 * on request from the current levels, and Serialize and Deserialize carry the progress to and from
 * a save record.
 */
#include "core/design/bm_data.h"

#include <cmath>

#include "core/design/bm_data_serializable.h"
#include "core/economy/level_arithmetic.h"
#include "core/design/shared_copy.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/storage/preferences.h"

namespace gameplay {

namespace {

// Any level outside 1 to 5, including 0 and below, falls to the default factor of 50.
double MarketPriceFactor(int32_t marketLevel) {
    switch (marketLevel) {
        case 1: return 1;
        case 2: return 2;
        case 3: return 5;
        case 4: return 15;
        case 5: return 25;
        default: return 50;
    }
}

}  // namespace

std::shared_ptr<BMUpgradeProperty> BMUpgradeData::Get(BMUpgradeType type) const {
    const auto index = static_cast<int64_t>(type);
    // The bound has to match the number of entries in All(). Types outside it give null, as does
    // an empty slot, so callers check the result.
    if (index < 0 || index >= 11) return nullptr;
    return All()[static_cast<std::size_t>(index)];
}

void BMData::UpgradeProperty(BMUpgradeProperty& property) {
    property.SetCurrentLevel(SaturatingAdd(property.CurrentLevel(), 1));
    IncreaseSubLevel();
}

void BMData::IncreaseSubLevel() { bmLevelData.IncreaseSubLevel(); }

void BMData::IncreaseBMLevel() {
    bmLevelData.LevelUp([this](int32_t level) {
        // The reset must run first, because GetSublevel adds up the maxima that it has just
        // assigned.
        ResetUpgrades(level);
        return GetSublevel();
    });
}

void BMData::ResetUpgrades(int32_t marketLevel) {
    const bool hasMaximum = !maxLvl.empty();
    int32_t maximum = 0;
    if (hasMaximum) {
        // Market levels count from 1 and the list from 0: with maxima 5, 10 and 15, level 2 takes
        // 10, and level 4 logs an error and takes 15.
        if (marketLevel >= 1 && static_cast<std::size_t>(marketLevel) <= maxLvl.size()) {
            maximum = maxLvl[static_cast<std::size_t>(marketLevel) - 1];
        } else {
            engine::Log::Error("BMData has no maximum upgrade level for market level " +
                               std::to_string(marketLevel) + "; using the last one.");
            maximum = maxLvl.back();
        }
    } else {
        engine::Log::Error("BMData has no maximum upgrade levels; the upgrades keep their maximum.");
    }
    for (const auto& property : bmUpgradeData.All()) {
        if (!property) continue;
        property->SetCurrentLevel(0);
        if (hasMaximum) property->SetMaxLevel(maximum);
    }
}

double BMData::GetCost(const BMUpgradeProperty& property) const {
    const double level = static_cast<double>(std::max(property.CurrentLevel(), 0));
    // The price of the next step. At market level 3 an upgrade at level 4 costs 5 * 5^0.8, about
    // 18.1, rounded to 18; at level 0 the price is the market factor itself.
    return engine::mathf::RoundHalfToEven(MarketPriceFactor(bmLevelData.CurrentLevel()) * std::pow(level + 1.0, 0.8));
}

float BMData::GetCurrentValue(const BMUpgradeProperty& property) const {
    const std::vector<float> values = property.AllCurrentValues();
    const int32_t market = bmLevelData.CurrentLevel();
    if (market == 1 && property.CurrentLevel() <= 0) return values.front();
    // The first value applies below the required market level, the second at that level, and so
    // on: with a requirement of 2, market level 3 reads index 2. The list must not be empty, since
    // its first and last entries serve as fallbacks.
    const int64_t index = static_cast<int64_t>(market) - property.marquetLvlRequiere + 1;
    if (index <= 0) return values.front();
    if (static_cast<std::size_t>(index) >= values.size()) {
        engine::Log::Error("Upgrade " + property.Title + " has no value formula for market level " +
                           std::to_string(market) + "; using the last one.");
        return values.back();
    }
    return values[static_cast<std::size_t>(index)];
}

int32_t BMData::GetSublevel() const {
    int64_t total = 0;
    for (const auto& property : bmUpgradeData.All())
        if (property) total += CheckLevel(*property);
    // Summed in 64 bits and clamped to the 32-bit range here. Upgrades whose required market level
    // is not reached add 0 through CheckLevel.
    return SaturatingAdd(0, total);
}

int32_t BMData::CheckLevel(const BMUpgradeProperty& property) const {
    return bmLevelData.CurrentLevel() < property.marquetLvlRequiere ? 0 : property.MaxLevel();
}

double BMData::GetTotalPropertyPrice() const {
    double total = 0;
    for (const auto& property : bmUpgradeData.All())
        if (property) total += GetCost(*property);
    return total;
}

std::string BMData::GetIcon(BMUpgradeType type) const {
    // This type is the market itself, whose icon is kept with the level data and not among the
    // upgrades.
    if (type == BMUpgradeType::level) return bmLevelData.icon;
    const auto property = bmUpgradeData.Get(type);
    return property ? property->icon : std::string{};
}

BMDataSerializable BMData::Serialize() const { return {SharedCopy(bmUpgradeData), bmLevelData, {}, maxLvl}; }

void BMData::Deserialize(const BMDataSerializable& record) {
    const auto mine = bmUpgradeData.All();
    const auto saved = record.bmUpgradeData.All();
    // Slots are matched by position, and only the current level is copied into the existing
    // objects, so pointers handed out by Get stay valid and titles, icons and requirements keep
    // their present values.
    for (std::size_t i = 0; i < mine.size(); ++i)
        if (mine[i] && saved[i]) mine[i]->currentlvl = saved[i]->currentlvl;
    bmLevelData.currentlvl = record.bmLevelData.currentlvl;
    bmLevelData.currentSublvl = record.bmLevelData.currentSublvl;
    bmLevelData.upgradeCost = record.bmLevelData.upgradeCost;
    maxLvl = record.maxLvl;
}

}  // namespace gameplay

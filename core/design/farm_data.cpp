/*
 * Reads a farm's upgrade values and prices from tables, moves its levels up and copies it to and
 * from its save record. Values and prices go through one lookup, which takes its row from the farm
 * level and its column from the upgrade level. Upgrading a property or the farm changes the levels
 * first and raises the shared event last, so listeners read the new state. Loading a record raises
 * nothing.
 */
#include "core/design/farm_data.h"

#include "core/design/farm_data_serializable.h"
#include "core/economy/level_arithmetic.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/text/number_format.h"

namespace gameplay {

namespace {

// rows[row].*column[col], or the nearest entry with a logged error; 0 when there is none at all.
template <typename Row>
double Lookup(const std::vector<Row>& rows, std::vector<double> Row::*column, int32_t farmLevel, int32_t upgradeLevel,
              const std::string& what) {
    // Widened before the subtraction, so the lowest 32-bit level cannot overflow. Farm levels
    // count from 1, upgrade levels from 0.
    const int64_t row = static_cast<int64_t>(farmLevel) - 1;
    const bool rowInside = row >= 0 && static_cast<std::size_t>(row) < rows.size();
    const std::vector<double>* entries = nullptr;
    if (rowInside) {
        entries = &(rows[static_cast<std::size_t>(row)].*column);
    } else if (!rows.empty()) {
        entries = &((row < 0 ? rows.front() : rows.back()).*column);
    }
    // Tested against the row already chosen, which may be the nearest one, since rows can differ
    // in length.
    const bool columnInside =
        entries && upgradeLevel >= 0 && static_cast<std::size_t>(upgradeLevel) < entries->size();
    if (rowInside && columnInside) return (*entries)[static_cast<std::size_t>(upgradeLevel)];

    engine::Log::Error(what + " has no entry for farm level " + std::to_string(farmLevel) + " and upgrade level " +
                       std::to_string(upgradeLevel) + "; using the nearest one.");
    if (!entries || entries->empty()) return 0;
    // Only the row was outside: with 3 rows of 5 entries, farm level 7 and upgrade level 2 give
    // rows[2], entry 2.
    if (columnInside) return (*entries)[static_cast<std::size_t>(upgradeLevel)];
    return upgradeLevel < 0 ? entries->front() : entries->back();
}

}  // namespace

engine::Event<const FarmData&>& FarmData::OnLevelChanged() {
    // A type local to this function, so other code can reach the event only through this call.
    struct Events {
        engine::Event<const FarmData&> levelChanged;
    };
    return engine::Engine::Current().Services().Get<Events>().levelChanged;
}

void FarmData::UpgradeProperty(FarmUpgradeProperty& property) {
    // The level is not held to maxlvl here; IsPropertyMaxLevel answers that separately.
    property.currentlvl = SaturatingAdd(property.currentlvl, 1);
    IncreaseSubLevel();
    OnLevelChanged().Raise(*this);
}

void FarmData::IncreaseSubLevel() { farmLevelData.IncreaseSubLevel(); }

void FarmData::IncreaseFarmLevel() {
    // The upgrade level is a column in the farm level's row, so a new row starts again at column
    // 0: income at farm level 2, upgrade 4 reads values[1].Value[4], and after the level-up
    // values[2].Value[0]. The returned number is the growth of the required sub-level.
    farmLevelData.LevelUp([this](int32_t) {
        farmUpgradeData.income.currentlvl = 0;
        farmUpgradeData.capacity.currentlvl = 0;
        return farmLevelData.subLevelRequieredIncrease;
    });
    OnLevelChanged().Raise(*this);
}

double FarmData::ValueAt(const FarmUpgradeProperty& property, int32_t upgradeLevel) const {
    return Lookup(property.values, &FarmUpgradePropertyValue::Value, farmLevelData.CurrentLevel(), upgradeLevel,
                  "Farm " + FarmName + " value of " + property.Title);
}

double FarmData::GetValue(const FarmUpgradeProperty& property) const { return ValueAt(property, property.currentlvl); }

double FarmData::NextPropertyLevelFloat(const FarmUpgradeProperty& property) const {
    // Past the row's last entry this logs an error and repeats that entry, so the next value then
    // equals the current one.
    return ValueAt(property, SaturatingAdd(property.currentlvl, 1));
}

double FarmData::GetCost(const FarmUpgradeProperty& property) const {
    return Lookup(cost, &FarmUpgradePropertyCost::Cost, farmLevelData.CurrentLevel(), property.currentlvl,
                  "Farm " + FarmName + " price of " + property.Title);
}

bool FarmData::HasCost(const FarmUpgradeProperty& property) const {
    // Same bounds as Lookup but without the nearest entry: true means GetCost returns an exact
    // price and logs nothing.
    const int64_t row = static_cast<int64_t>(farmLevelData.CurrentLevel()) - 1;
    if (row < 0 || static_cast<std::size_t>(row) >= cost.size()) return false;
    return property.currentlvl >= 0 &&
           static_cast<std::size_t>(property.currentlvl) < cost[static_cast<std::size_t>(row)].Cost.size();
}

std::string FarmData::NextPropertyLevel(const FarmUpgradeProperty& property) const {
    return engine::NumberFormat::Format(NextPropertyLevelFloat(property));
}

std::string FarmData::NextPropertyLevelNotRounded(const FarmUpgradeProperty& property) const {
    return engine::NumberFormat::Format(NextPropertyLevelFloat(property));
}

std::string FarmData::GetIcon(FarmProperty type) const {
    switch (type) {
        case FarmProperty::level: return farmLevelData.icon;
        case FarmProperty::income: return farmUpgradeData.income.icon;
        case FarmProperty::capacity: return farmUpgradeData.capacity.icon;
    }
    return {};
}

FarmDataSerializable FarmData::Serialize() const {
    // Filled by position, so this order must match the record's fields.
    return {FarmName, resourceToFarm, farmUpgradeData, farmLevelData, cost};
}

void FarmData::Deserialize(const FarmDataSerializable& record) {
    FarmName = record.FarmName;
    resourceToFarm = record.resourceToFarm;
    // Copied field by field so that titles, icons, maximum levels and value tables stay those of
    // the asset, whatever the save holds.
    farmUpgradeData.income.currentlvl = record.farmUpgradeData.income.currentlvl;
    farmUpgradeData.capacity.currentlvl = record.farmUpgradeData.capacity.currentlvl;
    farmLevelData.currentlvl = record.farmLevelData.currentlvl;
    farmLevelData.currentSublvl = record.farmLevelData.currentSublvl;
    farmLevelData.subLevelRequiered = record.farmLevelData.subLevelRequiered;
    farmLevelData.upgradeCost = record.farmLevelData.upgradeCost;
    cost = record.cost;
}

}  // namespace gameplay

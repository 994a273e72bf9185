/*
 * Checks a farm whose upgrade values and prices come from tables instead of formulas. The fixture
 * sets up two farm levels, and the tests buy upgrades, raise the farm level and then step outside
 * the tables. Farm levels count from 1 and pick the row, while upgrade levels count from 0 and
 * pick the entry in it.
 */
#include "core/design/farm_data.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "tests/support/game_fixture.h"

using namespace gameplay;

namespace {

class FarmDataTest : public testsupport::GameFixture {
protected:
    FarmDataTest() {
        data.FarmName = "Meat Farm";
        data.farmLevelData.Title = "Meat Farm";
        data.farmLevelData.currentlvl = 1;
        data.farmLevelData.maxlvl = 2;
        data.farmLevelData.subLevelRequiered = 4;
        data.farmLevelData.subLevelRequieredIncrease = 4;
        data.farmLevelData.upgradeCost = 50;
        data.farmLevelData.costMultiplier = 2;
        FarmUpgradeProperty& income = data.farmUpgradeData.income;
        income.Title = "Income";
        income.maxlvl = 2;
        // At farm level 1 the upgrade levels 0, 1 and 2 are worth 0, 6 and 12.
        income.values = {{{0, 6, 12}}, {{12, 18, 24}}};
        // This copies the title, maximum and table set so far, so it has to come after they are
        // filled in.
        data.farmUpgradeData.capacity = income;
        data.farmUpgradeData.capacity.Title = "Capacity";
        // The first row has one entry fewer than its values: 20 buys level 1 and 30 buys level 2,
        // leaving no price at the maximum.
        data.cost = {{{20, 30}}, {{40, 60, 90}}};
    }
    FarmData data;
};

TEST_F(FarmDataTest, ValuesAndPricesAreLookedUpByFarmAndUpgradeLevel) {
    FarmUpgradeProperty& income = data.farmUpgradeData.income;
    EXPECT_DOUBLE_EQ(data.GetValue(income), 0);
    EXPECT_DOUBLE_EQ(data.NextPropertyLevelFloat(income), 6);
    EXPECT_EQ(data.NextPropertyLevel(income), "6");
    EXPECT_DOUBLE_EQ(data.GetCost(income), 20);
    data.UpgradeProperty(income);
    EXPECT_EQ(income.currentlvl, 1);
    EXPECT_EQ(data.farmLevelData.CurrentSubLevel(), 1);
    EXPECT_DOUBLE_EQ(data.GetValue(income), 6);
    EXPECT_DOUBLE_EQ(data.GetCost(income), 30);
    EXPECT_FALSE(data.IsPropertyMaxLevel(income));

    data.UpgradeProperty(income);
    EXPECT_TRUE(data.IsPropertyMaxLevel(income));
    EXPECT_FALSE(data.HasCost(income));
}

TEST_F(FarmDataTest, LevelUpKeepsTheSubLevelAndResetsBothUpgrades) {
    data.UpgradeProperty(data.farmUpgradeData.income);
    data.UpgradeProperty(data.farmUpgradeData.capacity);
    data.IncreaseFarmLevel();
    EXPECT_EQ(data.farmLevelData.CurrentLevel(), 2);
    EXPECT_EQ(data.farmLevelData.CurrentSubLevel(), 2);
    // The old requirement of 4 grows by the increase of 4, and the two upgrades already bought
    // still count towards it.
    EXPECT_EQ(data.farmLevelData.CurrentSubLevelRequiered(), 8);
    EXPECT_EQ(data.farmUpgradeData.income.currentlvl, 0);
    EXPECT_EQ(data.farmUpgradeData.capacity.currentlvl, 0);
    EXPECT_DOUBLE_EQ(data.farmLevelData.upgradeCost, 100);
    // Upgrade level 0 of farm level 2 is worth 12, the same as the last entry of farm level 1.
    EXPECT_DOUBLE_EQ(data.GetValue(data.farmUpgradeData.income), 12);
    // The key contains "Meat Farm" with its space, so renaming the farm would look for its
    // progress under another key.
    EXPECT_EQ(Prefs().GetInt("FarmMeat FarmCurrentLevel"), 2);
}

TEST_F(FarmDataTest, LookupsOutsideTheTablesLogAndTakeTheNearestEntry) {
    FarmUpgradeProperty& income = data.farmUpgradeData.income;
    engine::LogCapture capture;
    income.currentlvl = 2;
    // The next level would be 3, past the last entry, so the value stays at 12.
    EXPECT_DOUBLE_EQ(data.NextPropertyLevelFloat(income), 12);
    EXPECT_DOUBLE_EQ(data.GetCost(income), 30);
    data.farmLevelData.SetCurrentLevel(3);
    // Farm level 3 has no row, so the second row is used, and its entry for upgrade level 2 is 24.
    EXPECT_DOUBLE_EQ(data.GetValue(income), 24);
    // With no rows at all there is no nearest entry, and the result is 0 with the same message.
    income.values.clear();
    EXPECT_DOUBLE_EQ(data.GetValue(income), 0);
    // The messages give the levels that were asked for, not those of the entry used instead.
    EXPECT_EQ(capture->Messages(engine::LogLevel::Error),
              (std::vector<std::string>{
                  "Farm Meat Farm value of Income has no entry for farm level 1 and upgrade level 3; "
                  "using the nearest one.",
                  "Farm Meat Farm price of Income has no entry for farm level 1 and upgrade level 2; "
                  "using the nearest one.",
                  "Farm Meat Farm value of Income has no entry for farm level 3 and upgrade level 2; "
                  "using the nearest one.",
                  "Farm Meat Farm value of Income has no entry for farm level 3 and upgrade level 2; "
                  "using the nearest one.",
              }));
}

}  // namespace

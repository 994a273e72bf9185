/*
 * Checks how the black market's own level drives its upgrades: their price, their maximum level,
 * the value they give and the sub-levels needed for the next market level. The fixture fills one
 * BMData with small round numbers so that expected results can be worked out by hand. Levels go
 * through the preferences as well as the data object, so the tests change them with the setters
 * and upgrade calls and read them back through the accessors.
 */
#include "core/design/bm_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "tests/support/game_fixture.h"

using namespace gameplay;

namespace {

class BMDataTest : public testsupport::GameFixture {
protected:
    BMDataTest() {
        int i = 0;
        for (const auto& property : data.bmUpgradeData.All()) {
            property->MarketType = MarketType::BlackMarket;
            // A stored level is found by market type and title, so the titles must differ or the
            // upgrades would share one level. The number is the position in All(), which makes
            // turboSpeed "Upgrade 0" in the message expected further down.
            property->Title = "Upgrade " + std::to_string(i);
            property->maxlvl = 5;
            property->marquetLvlRequiere = i < 8 ? 1 : 3;  // the last three are sold from market level 3 on
            property->valueFormulaType = FormulaType::ValueAdditioner;
            // At upgrade level n the first formula gives 0 + 1 * n and the second 5 + 2 * n. The
            // first applies at the market level where the upgrade is first offered, the second one
            // market level later.
            property->additionalValueFormulas = {ValueFormula{FormulaType::ValueAdditioner, 0, 0, 1},
                                                 ValueFormula{FormulaType::ValueAdditioner, 5, 0, 2}};
            ++i;
        }
        data.bmLevelData.Title = "Black Market";
        data.bmLevelData.currentlvl = 1;
        data.bmLevelData.maxlvl = 5;
        data.bmLevelData.subLevelRequiered = 40;
        data.bmLevelData.upgradeCost = 100;
        data.bmLevelData.costMultiplier = 2.5;
        // Entry 0 belongs to market level 1. There is none for level 3, which the level-up test
        // relies on.
        data.maxLvl = {5, 8};
    }
    BMData data;
};

TEST_F(BMDataTest, PriceDependsOnMarketAndPropertyLevelOnly) {
    BMUpgradeProperty& property = *data.bmUpgradeData.stomach;
    property.costFormulaType = FormulaType::ValueAdditioner;
    // Large enough that a price which took in the property's own cost settings would miss every
    // expected value below.
    property.initialCost = 1e9;  // not used
    struct Case {
        int32_t market, level;
        double price;
    };
    // Markets 6, 9 and 0 lie outside the fixture's 1 to 5 and still have a price: 6 and 0 both
    // start at 50.
    for (const Case& c : std::vector<Case>{{1, 0, 1}, {1, 4, 4}, {2, 1, 3}, {3, 4, 18}, {5, 0, 25}, {6, 0, 50},
                                           {9, 2, 120}, {0, 0, 50}}) {
        data.bmLevelData.SetCurrentLevel(c.market);
        property.SetCurrentLevel(c.level);
        EXPECT_EQ(data.GetCost(property), c.price) << "market " << c.market << ", level " << c.level;
    }
}

TEST_F(BMDataTest, LevelUpResetsUpgradesToTheNewMaximumAndAsksForEveryOfferedOne) {
    data.UpgradeProperty(*data.bmUpgradeData.turboSpeed);
    data.UpgradeProperty(*data.bmUpgradeData.turboSpeed);
    EXPECT_EQ(data.bmUpgradeData.turboSpeed->CurrentLevel(), 2);
    EXPECT_EQ(data.bmLevelData.CurrentSubLevel(), 2);

    data.IncreaseBMLevel();
    EXPECT_EQ(data.bmLevelData.CurrentLevel(), 2);
    for (const auto& property : data.bmUpgradeData.All()) {
        EXPECT_EQ(property->CurrentLevel(), 0) << property->Title;
        EXPECT_EQ(property->MaxLevel(), 8) << property->Title;
    }
    // The old requirement of 40 grows by the eight upgrades on offer at market level 2 times their
    // new maximum of 8, giving 104. The sub-levels already earned are kept, not spent.
    EXPECT_EQ(data.bmLevelData.CurrentSubLevelRequiered(), 40 + 8 * 8);
    EXPECT_EQ(data.bmLevelData.CurrentSubLevel(), 2);
    EXPECT_DOUBLE_EQ(data.bmLevelData.upgradeCost, 250);

    engine::LogCapture capture;
    data.IncreaseBMLevel();  // market level 3 has no maxLvl entry
    EXPECT_EQ(data.bmUpgradeData.farTentacles->MaxLevel(), 8);
    // From market level 3 the last three upgrades count too, so 11 * 8 is added and the
    // requirement becomes 192.
    EXPECT_EQ(data.bmLevelData.CurrentSubLevelRequiered(), 104 + 11 * 8);
    EXPECT_TRUE(capture->Contains("BMData has no maximum upgrade level for market level 3; using the last one."));
}

TEST_F(BMDataTest, TheMarketKeepsItsLevelSubLevelAndRequirementUnderItsOwnKeys) {
    data.IncreaseSubLevel();
    data.IncreaseBMLevel();
    EXPECT_EQ(Prefs().GetInt("BMMarketCurrentLevel", -1), 2);
    EXPECT_EQ(Prefs().GetInt("BMMarketCurrentSubLevel", -1), 1);
    EXPECT_EQ(Prefs().GetInt("BMMarketCurrentSubLevelRequiered", -1), 40 + 8 * 8);
}

TEST_F(BMDataTest, CurrentValueFollowsTheMarketLevelFromWhereTheUpgradeIsOffered) {
    BMUpgradeProperty& early = *data.bmUpgradeData.turboSpeed;  // offered from market level 1
    BMUpgradeProperty& late = *data.bmUpgradeData.minePower;    // offered from market level 3
    EXPECT_FLOAT_EQ(data.GetCurrentValue(early), 0);  // nothing bought yet: the property's own value
    data.UpgradeProperty(early);
    EXPECT_FLOAT_EQ(data.GetCurrentValue(early), 1);  // the first additional formula at level 1
    EXPECT_FLOAT_EQ(data.GetCurrentValue(late), 0);

    data.bmLevelData.SetCurrentLevel(2);
    early.SetCurrentLevel(3);
    EXPECT_FLOAT_EQ(data.GetCurrentValue(early), 5 + 3 * 2);
    EXPECT_FLOAT_EQ(data.GetCurrentValue(late), 0);  // one market level before it is offered
    data.bmLevelData.SetCurrentLevel(3);
    late.SetCurrentLevel(2);
    // The formula is picked by market levels since the upgrade was first offered, here 3 - 3 = 0,
    // so the first one gives 0 + 1 * 2. Picking by market level alone would give the second
    // formula's 5 + 2 * 2 = 9.
    EXPECT_FLOAT_EQ(data.GetCurrentValue(late), 2);

    engine::LogCapture capture;
    EXPECT_FLOAT_EQ(data.GetCurrentValue(early), 5 + 3 * 2);  // market 3 is past the early one's formulas
    EXPECT_TRUE(capture->Contains("Upgrade Upgrade 0 has no value formula for market level 3; using the last one."));
}

TEST_F(BMDataTest, IconsBySelector) {
    data.bmUpgradeData.hullRegen->icon = "regen";
    data.bmLevelData.icon = "market";
    EXPECT_EQ(data.GetIcon(BMUpgradeType::hullRegen), "regen");
    // The level selector is no upgrade: its icon comes from bmLevelData, not from bmUpgradeData.
    EXPECT_EQ(data.GetIcon(BMUpgradeType::level), "market");
    EXPECT_EQ(data.GetIcon(static_cast<BMUpgradeType>(12)), "");
}

}  // namespace

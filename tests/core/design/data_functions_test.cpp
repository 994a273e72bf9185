/*
 * Checks the helpers that decide which extra currencies a level needs and the texts shown for an
 * upgrade's next level. Each test builds its property by hand, sets the current level and compares
 * the answer, so no design files are involved. The market variant takes its market level as an
 * argument and reports one outside the formula table as an error while still returning a text.
 */
#include "core/design/data_functions.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "tests/support/game_fixture.h"

using namespace gameplay;

namespace {

using DataFunctionsTest = testsupport::GameFixture;

// Fills the parts shared by the three kinds of requirement. The caller must still set the member
// matching the kind: SpecificLevels, LevelRanges or LevelAfter.
SpecialLevelRequirement Requirement(RequirementType kind, ResourceType currency, double amount) {
    SpecialLevelRequirement requirement;
    requirement.RequirementType = kind;
    requirement.resourcesNeeded = {{currency, amount}};
    return requirement;
}

TEST_F(DataFunctionsTest, SpecialLevelsMatchTheLiveLevelAndTheFirstMatchWins) {
    UpgradeProperty property;
    property.Title = "Cargo Capacity";
    property.maxlvl = 100;
    SpecialLevelRequirement specific = Requirement(RequirementType::SpecificLevel, ResourceType::whiteFragment, 5);
    specific.SpecificLevels = {3, 12};
    SpecialLevelRequirement range = Requirement(RequirementType::LevelRange, ResourceType::purpleFragment, 3);
    range.LevelRanges = {{20, 25}, {40, 40}};
    SpecialLevelRequirement after = Requirement(RequirementType::LevelAfter, ResourceType::redFragment, 2);
    after.LevelAfter = 10;
    // The order matters: level 12 fits both the first and the last entry and takes whiteFragment,
    // while 20 and 25 fit the last two and take purpleFragment.
    property.specialLevels = {specific, range, after};

    struct Case {
        int32_t level;
        bool required;
        ResourceType currency;
    };
    // Ranges include both ends, so {40, 40} covers a single level, while LevelAfter excludes its
    // own number: 10 needs nothing and 11 does. The currency in rows that need nothing is a filler
    // and is not compared.
    const std::vector<Case> cases = {
        {3, true, ResourceType::whiteFragment},  {4, false, ResourceType::Gems},
        {10, false, ResourceType::Gems},         {11, true, ResourceType::redFragment},
        {12, true, ResourceType::whiteFragment}, {20, true, ResourceType::purpleFragment},
        {25, true, ResourceType::purpleFragment}, {40, true, ResourceType::purpleFragment},
    };
    for (const Case& c : cases) {
        property.SetCurrentLevel(c.level);
        EXPECT_EQ(DataFunctions::DoesLevelRequireSpecialResources(property), c.required) << "level " << c.level;
        const auto needed = DataFunctions::GetResourcesNeededForLevel(property);
        // This has to be an ASSERT, because needed[0] below would read past the end of an empty
        // list.
        ASSERT_EQ(needed.size(), c.required ? 1u : 0u) << "level " << c.level;
        if (c.required) {
            EXPECT_EQ(needed[0].ressourceType, c.currency) << "level " << c.level;
        }
    }
    property.specialLevels.clear();
    EXPECT_TRUE(DataFunctions::GetResourcesNeededForLevel(property).empty());
}

TEST_F(DataFunctionsTest, NextLevelTexts) {
    UpgradeProperty additive;
    additive.Title = "Group Attack";
    additive.currentlvl = 1;
    additive.maxlvl = 3;
    additive.valueFormulaType = FormulaType::ValueAdditioner;
    additive.initialValue = 2;
    additive.valueAdditioner = 5;
    // The rounded text always steps by 1; the unrounded one uses the property's own step.
    EXPECT_EQ(DataFunctions::NextPropertyLevel(additive, "F0"), "3");
    // Starting from the value 2, a step of 1 gave 3 above, and the property's step of 5 gives 7
    // here.
    EXPECT_EQ(DataFunctions::NextPropertyLevelNotRounded(additive), "7");
    EXPECT_FALSE(DataFunctions::IsPropertyMaxLevel(additive));
    additive.SetCurrentLevel(3);
    EXPECT_TRUE(DataFunctions::IsPropertyMaxLevel(additive));

    UpgradeProperty speed;
    speed.Title = "Move Speed";
    speed.currentlvl = 15;
    speed.maxlvl = 100;
    speed.valueFormulaType = FormulaType::Custom;
    speed.valueFormulaTypeCustom = FormulaTypeCustom::MoveSpeed;
    speed.initialValue = 10;
    EXPECT_EQ(DataFunctions::NextPropertyLevel(speed, "F0"), "30");  // 30.5, ties to even
    EXPECT_EQ(DataFunctions::NextPropertyLevelNotRounded(speed), "30.5");
    // One more than this level does not fit in int32_t, so the test asks just for some text and
    // not for a particular number.
    speed.SetCurrentLevel(std::numeric_limits<int32_t>::max());
    EXPECT_FALSE(DataFunctions::NextPropertyLevel(speed, "F0").empty());
}

TEST_F(DataFunctionsTest, NextValueOfAMarketLevelUsesThatLevelsFormula) {
    BMUpgradeProperty property;
    property.Title = "Hull Up";
    property.MarketType = MarketType::BlackMarket;
    property.currentlvl = 0;
    property.maxlvl = 5;
    property.additionalValueFormulas = {ValueFormula{FormulaType::ValueAdditioner, 0, 0, 1.5f},
                                        ValueFormula{FormulaType::ValueAdditioner, 7.5f, 0, 2}};
    // The upgrade is at level 0, so the next value is taken at level 1: 0 + 1 * 1.5 for market
    // level 1, and 7.5 + 1 * 2 for market level 2.
    EXPECT_EQ(DataFunctions::NextPropertyLevelAllValues(property, 1, "F1"), "1.5");
    EXPECT_EQ(DataFunctions::NextPropertyLevelAllValues(property, 2, "F1"), "9.5");

    engine::LogCapture capture;
    // Market level 3 falls back to the last formula and 0 to the first, each with its own error.
    EXPECT_EQ(DataFunctions::NextPropertyLevelAllValues(property, 3, "F1"), "9.5");
    EXPECT_EQ(DataFunctions::NextPropertyLevelAllValues(property, 0, "F1"), "1.5");
    EXPECT_EQ(capture->Messages(engine::LogLevel::Error),
              (std::vector<std::string>{"Upgrade Hull Up has no value formula for market level 3.",
                                        "Upgrade Hull Up has no value formula for market level 0."}));
}

}  // namespace

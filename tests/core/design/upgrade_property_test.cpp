/*
 * Checks how an upgrade's level lives in the preferences and what follows from it. The currentlvl
 * and maxlvl fields are only starting values: the first read stores them under keys made of market
 * type and title, and later reads use the stored numbers. Objects with the same market and title
 * therefore share one level, even across assets, and a change is announced to subscribers. Values
 * and prices are worked out from that stored level.
 */
#include "core/design/upgrade_property.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/design/bm_upgrade_property.h"
#include "core/design/mini_bot_data.h"
#include "tests/support/game_fixture.h"

using namespace gameplay;

namespace {

using UpgradeProperties = testsupport::GameFixture;

// Returns a new object on each call, but with the same market and title, so every result points at
// the same stored levels.
UpgradeProperty BotCount() {
    UpgradeProperty property;
    property.MarketType = MarketType::BotMarket;
    property.Title = "Count";
    property.currentlvl = 0;
    property.maxlvl = 5;
    return property;
}

TEST_F(UpgradeProperties, LevelKeysAreSeededOnceAndSurviveARestart) {
    UpgradeProperty property = BotCount();
    EXPECT_EQ(property.CurrentLevelKey(), "UpgradeProperty_BotMarket_Count_CurrentLevel");
    EXPECT_EQ(property.MaxLevelKey(), "UpgradeProperty_BotMarket_Count_MaxLevel");

    // This read is what creates the key: it finds none and stores the field's 0. The order
    // matters, because changing currentlvl before it would seed 3 instead.
    EXPECT_EQ(property.CurrentLevel(), 0);
    EXPECT_TRUE(Prefs().HasKey("UpgradeProperty_BotMarket_Count_CurrentLevel"));
    EXPECT_EQ(Prefs().GetInt("UpgradeProperty_BotMarket_Count_CurrentLevel", -1), 0);
    property.currentlvl = 3;  // the key wins from now on
    EXPECT_EQ(property.CurrentLevel(), 0);
    EXPECT_EQ(property.MaxLevel(), 5);

    property.SetCurrentLevel(4);
    property.SetMaxLevel(8);
    ReopenPreferences();
    // A fresh object starts with fields 0 and 5, so the 4 and 8 read below can only come from the
    // reopened preferences.
    const UpgradeProperty reloaded = BotCount();
    EXPECT_EQ(reloaded.CurrentLevel(), 4);
    EXPECT_EQ(reloaded.MaxLevel(), 8);
}

TEST_F(UpgradeProperties, OlderLevelKeyIsCarriedOverWhenTheNewKeyIsMissing) {
    // The older key holds the title but no market type. It has to be set before the first read,
    // which would otherwise seed the new key with 0.
    Prefs().SetInt("UpgradePropertyCurrentLevelCount", 7);
    const UpgradeProperty property = BotCount();
    EXPECT_EQ(property.CurrentLevel(), 7);
    EXPECT_EQ(Prefs().GetInt(property.CurrentLevelKey(), -1), 7);
}

TEST_F(UpgradeProperties, SameMarketAndTitleShareOneLevelAcrossAssets) {
    MiniBotData catcher;
    MiniBotData deliver;
    for (MiniBotData* data : {&catcher, &deliver}) {
        data->mrUpgradeData.MaxCargo->MarketType = MarketType::BotMarket;
        data->mrUpgradeData.MaxCargo->Title = "Max Cargo";
        data->mrUpgradeData.MaxCargo->currentlvl = 1;
    }
    catcher.UpgradeProperty(*catcher.mrUpgradeData.MaxCargo);
    // Only the catcher's property was raised, from 1 to 2. The deliver object is a separate one
    // and sees the new level through the shared key.
    EXPECT_EQ(deliver.mrUpgradeData.MaxCargo->CurrentLevel(), 2);
}

TEST_F(UpgradeProperties, ANewLevelIsAnnouncedOnceWithThePropertyThatSharesIt) {
    UpgradeProperty property = BotCount();
    UpgradeProperty sameLevel = BotCount();
    UpgradeProperty other = BotCount();
    other.Title = "MaxCargo";
    // Declared before the subscription, so it is destroyed after it and the callback never writes
    // to a dead vector.
    std::vector<const UpgradeProperty*> heard;
    const engine::Subscription listening =
        UpgradeProperty::OnLevelChanged().Subscribe([&heard](const UpgradeProperty& changed) { heard.push_back(&changed); });

    property.SetCurrentLevel(2);
    property.SetCurrentLevel(2);  // no change, no announcement
    property.SetMaxLevel(9);      // the maximum is not the live level
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], &property);
    // The announcement carries the object that was changed. A listener holding another object for
    // the same level can't compare addresses and has to ask SharesLevelWith.
    EXPECT_TRUE(heard[0]->SharesLevelWith(sameLevel));
    EXPECT_FALSE(heard[0]->SharesLevelWith(other));
}

TEST_F(UpgradeProperties, ValueAndPriceFollowTheLiveLevel) {
    UpgradeProperty tentacles;
    tentacles.Title = "Catching Tentacles";
    tentacles.currentlvl = 1;
    tentacles.maxlvl = 25;
    tentacles.valueFormulaType = FormulaType::ValueAdditioner;
    tentacles.initialValue = 1;
    tentacles.valueAdditioner = 1;
    tentacles.costFormulaType = FormulaType::Custom;
    tentacles.costFormulaTypeCustom = FormulaTypeCustom::CacthingTentacle;
    tentacles.initialCost = 200;
    EXPECT_FLOAT_EQ(tentacles.currentValue(), 1);
    EXPECT_DOUBLE_EQ(tentacles.upgradeCost(), 200);
    tentacles.SetCurrentLevel(24);
    // Level 1 gives the initial value of 1 and the 23 levels after it add 1 each, which makes 24.
    EXPECT_FLOAT_EQ(tentacles.currentValue(), 24);
    EXPECT_EQ(tentacles.upgradeCost(), 8610000000000.0);

    BMUpgradeProperty market;
    market.Title = "Stomach";
    market.MarketType = MarketType::BlackMarket;
    market.currentlvl = 2;
    market.maxlvl = 5;
    market.valueFormulaType = FormulaType::ValueAdditioner;
    market.additionalValueFormulas = {ValueFormula{FormulaType::ValueAdditioner, 0, 0, 1},
                                      ValueFormula{FormulaType::ValueAdditioner, 5, 0, 2}};
    // The property's own value comes first, then one value for each additional formula, all at
    // level 2: 0, then 0 + 1 * 2 = 2, then 5 + 2 * 2 = 9.
    EXPECT_EQ(market.AllCurrentValues(), (std::vector<float>{0, 2, 9}));
}

TEST_F(UpgradeProperties, EachPropertyGetsItsOwnIdentifierAndTheSameSeedRepeatsThem) {
    UpgradeProperty::SeedIdentifiers(7);
    const UpgradeProperty a;
    const UpgradeProperty b;
    EXPECT_EQ(a.uniqueID.size(), 36u);
    // The text has the layout of a version 4 UUID: 36 characters, a dash after the first eight and
    // the version digit at index 14.
    EXPECT_EQ(a.uniqueID[8], '-');
    EXPECT_EQ(a.uniqueID[14], '4');
    EXPECT_NE(a.uniqueID, b.uniqueID);

    UpgradeProperty::SeedIdentifiers(7);
    // Each construction draws the next identifier from the seeded sequence, so the order counts:
    // the first temporary repeats a and the second repeats b. Another property built in between
    // would shift them.
    EXPECT_EQ(UpgradeProperty().uniqueID, a.uniqueID);
    EXPECT_EQ(UpgradeProperty().uniqueID, b.uniqueID);
}

}  // namespace

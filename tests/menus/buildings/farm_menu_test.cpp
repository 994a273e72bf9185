// The farm menu on the shipped design data: the claim, the income and capacity rows and the farm's level-up.
#include <gtest/gtest.h>

#include "core/design/farm_data.h"
#include "engine/storage/preferences.h"
#include "menus/buildings/farm_upgrade_manager.h"
#include "tests/menus/buildings/building_scene.h"

using namespace gameplay;
using buildingtest::BuildingScene;

namespace {

const std::string kMenu(game::BuildingMenus::kFarmMenuPath);
const std::string kClaim(game::BuildingMenus::kFarmClaimPath);
const std::string kLevelUp(game::BuildingMenus::kFarmLevelUpPath);
const std::string kIncome = std::string(game::BuildingMenus::kFarmRowsPath) + "/Income";

// Starts with the menu open on FarmMeat. `data` shares the farm's own design data, so a level
// changed through it is what the farm and the menu read next.
class FarmMenu : public BuildingScene {
protected:
    FarmManager* farm = nullptr;
    std::shared_ptr<FarmData> data;

    void SetUp() override {
        Launch();
        Open("FarmMeat");
    }
    // A failed ASSERT_NE leaves just this method; when that happens in SetUp, GoogleTest skips the
    // test body, so `farm` is not used while null.
    void Open(std::string_view name) {
        farm = Farm(name);
        ASSERT_NE(farm, nullptr);
        data = farm->farmData;
        ui->ActivateFarmMenu(true, farm);
        Frames(1);  // the menu's start attaches its buttons' actions
    }
    // Opens the menu again on the same farm to redraw it. Changing a balance or a level alone
    // leaves the buttons as they were last drawn.
    void Refresh() const { ui->ActivateFarmMenu(true, farm); }
};

TEST_F(FarmMenu, TheClaimOpensWithTheFirstIncomeLevelAndStaysOpenAfterALevelUp) {
    ASSERT_EQ(data->farmUpgradeData.income.currentlvl, 0);
    EXPECT_FALSE(Enabled(kClaim));
    EXPECT_EQ(Label(kMenu + "/MainTitle"), data->FarmName);

    Hold(ResourceType::Meat, 1000);
    Refresh();
    ASSERT_TRUE(Click(kIncome + "/Button"));
    Settle();
    EXPECT_EQ(data->farmUpgradeData.income.currentlvl, 1);
    // The first income level costs 20 meat, which leaves 980.
    EXPECT_EQ(Held(ResourceType::Meat), 1000.0 - 20);
    EXPECT_EQ(farm->income, 6.0);  // at once on the building
    EXPECT_EQ(LastReport().filters.farmProperty, FarmProperty::income);
    EXPECT_TRUE(Enabled(kClaim));

    // Fills the sub-level up to the number the current level requires, which makes the level-up
    // available once 50 gems are held.
    data->farmLevelData.SetCurrentSubLevel(data->farmLevelData.CurrentSubLevelRequiered());
    Hold(ResourceType::Gems, 50);
    Refresh();
    ASSERT_TRUE(Click(kLevelUp));
    EXPECT_EQ(Held(ResourceType::Gems), 0.0);
    EXPECT_EQ(data->farmLevelData.CurrentLevel(), 2);
    // The level-up puts the income level back to 0, the value at which the claim was disabled at
    // the start. The claim has to stay enabled all the same, now that the farm is at level 2.
    EXPECT_EQ(data->farmUpgradeData.income.currentlvl, 0);
    EXPECT_EQ(LastReport().filters.farmProperty, FarmProperty::level);
    EXPECT_TRUE(Enabled(kClaim));
    // The building re-reads its values at the level-up: the new level's first income entry.
    EXPECT_EQ(farm->income, data->GetValue(data->farmUpgradeData.income));
}

TEST_F(FarmMenu, TheLevelUpIsEnabledOnlyByItsOwnCurrencyAndAStaleOneTakesNothing) {
    data->farmLevelData.SetCurrentSubLevel(data->farmLevelData.CurrentSubLevelRequiered());
    Hold(ResourceType::Meat, 1e6);
    // One gem short of the price of 50; the million meat must not make up for it.
    Hold(ResourceType::Gems, 49);
    Refresh();
    ASSERT_TRUE(Shown(kLevelUp));
    EXPECT_EQ(Label(kLevelUp + "/Cost"), "50");
    EXPECT_FALSE(Enabled(kLevelUp));

    Hold(ResourceType::Gems, 50);
    Refresh();
    // The balance drops after the redraw, so the button still looks affordable and takes the
    // click. The purchase has to check the balance itself: the 10 gems stay and the farm remains
    // at level 1.
    Hold(ResourceType::Gems, 10);
    ASSERT_TRUE(Click(kLevelUp));
    EXPECT_EQ(Held(ResourceType::Gems), 10.0);
    EXPECT_EQ(data->farmLevelData.CurrentLevel(), 1);
}

TEST_F(FarmMenu, ARowPurchaseOnOneFarmLeavesTheOtherFarmsStoresAlone) {
    FarmManager* small = Farm("FarmSmallMeat");
    ASSERT_TRUE(small->isActive);
    // Lets the small farm produce first; with an empty store the later comparison could not show
    // that the purchase left it alone.
    Frames(600);
    const double smallStore = small->currentMeat;
    ASSERT_GT(smallStore, 0.0);
    Hold(ResourceType::Meat, 1000);
    Refresh();
    ASSERT_TRUE(Click(kIncome + "/Button"));
    Settle();
    EXPECT_NEAR(small->currentMeat, smallStore, 0.1);  // it went on producing, nothing else
    EXPECT_EQ(data->farmUpgradeData.income.currentlvl, 1);
}

TEST_F(FarmMenu, TheClaimButtonPaysTheStoreAfterItsBounce) {
    // At income level 0 the claim would be disabled, as the first test shows.
    data->farmUpgradeData.income.currentlvl = 1;
    // SetUpData takes the stored amount from this preference, so the value must be written before
    // the call.
    engine::Preferences::Current().SetFloat(farm->playerPrefsKey, 30);
    farm->SetUpData();
    Refresh();
    // Compares six characters, the amount and the slash, and leaves out the capacity that follows.
    EXPECT_EQ(Label(kMenu + "/Stored").substr(0, 6), "30.00/");
    ASSERT_TRUE(Click(kClaim));
    EXPECT_FALSE(Enabled(kClaim));  // bouncing
    Settle();
    // The tolerance allows for what the farm produces while the bounce's frames run.
    EXPECT_NEAR(Held(ResourceType::Meat), 30.0, 0.1);
    EXPECT_LT(farm->currentMeat, 0.1);
    EXPECT_TRUE(Enabled(kClaim));
}

TEST_F(FarmMenu, AtItsMaximumARowShowsMaxWhiteOnlyWhileThePriceTableHoldsACoveredEntryThere) {
    FarmUpgradeProperty& income = data->farmUpgradeData.income;
    income.currentlvl = income.maxlvl;
    const auto colour = [] {
        engine::SceneObject* object = engine::FindObject(kIncome + "/Cost");
        return object->GetComponent<engine::Text>()->GetColor();
    };
    Hold(ResourceType::Meat, 1e6);
    Refresh();
    EXPECT_EQ(Label(kIncome + "/Cost"), "MAX");
    EXPECT_FALSE(Enabled(kIncome + "/Button"));
    EXPECT_EQ(colour(), engine::Color::White());
    Hold(ResourceType::Meat, 0);
    Refresh();
    EXPECT_NE(colour(), engine::Color::White());
    Hold(ResourceType::Meat, 1e6);
    // Keeps the entries 0 to maxlvl - 1, so the index maxlvl no longer exists: with a maximum of
    // 10, entries 0 to 9 remain. The row must cope with the missing price and lose the white
    // colour, although the meat would cover it.
    data->cost[0].Cost.resize(static_cast<std::size_t>(income.maxlvl));  // no entry at the maximum
    Refresh();
    EXPECT_NE(colour(), engine::Color::White());
    EXPECT_EQ(Held(ResourceType::Meat), 1e6);
}

}  // namespace

// The black-market menu on the shipped design data: its level-up, its rows and the building's display.
#include <gtest/gtest.h>

#include "core/design/bm_data.h"
#include "core/player/player_skin.h"
#include "engine/storage/preferences.h"
#include "engine/text/number_format.h"
#include "menus/buildings/bm_upgrade_manager.h"
#include "menus/buildings/bm_upgrade_property_panel.h"
#include "tests/menus/buildings/building_scene.h"

using namespace gameplay;
using buildingtest::BuildingScene;

namespace {

// Works the black-market menu the way a player would, finding buttons, labels and images by their
// scene paths. The fixture launches the game, opens the menu and keeps the market's data. Tests
// write the level and upgrade counts into that data, set the currencies held and refresh, then
// press and check the currencies, levels, preferences and last quest report. A row's purchase
// waits for its bounce, so Settle must follow it, while a level-up acts at the press.
const std::string kMenu(game::BuildingMenus::kBMMenuPath);
const std::string kLevelUp(game::BuildingMenus::kBMLevelUpPath);
// Ends in a slash so that a row's name can be appended directly.
const std::string kRows = std::string(game::BuildingMenus::kBMRowsPath) + "/";

class BlackMarketMenu : public BuildingScene {
protected:
    std::shared_ptr<BMData> market;

    // The spider's four skins; the last one's unlock key is not its list position.
    void SetUp() override {
        Launch([] {
            auto* wearer = engine::SceneObject::Create("Spider")->AddComponent<PlayerSkin>();
            for (int32_t index : {0, 1, 2, 7}) {
                PlayerSkins skin;
                skin.skinIndex = index;
                skin.skinSprite = "Skin" + std::to_string(index);
                wearer->skins.push_back(skin);
            }
        });
        // Shared with the game, so what a test writes here is what the menu shows at its next
        // refresh.
        market = m.game->GetBMData();
        ui->ActivateBMMenu(true);
        Frames(1);  // the menu's start attaches its buttons' actions
    }
    // Market level `level` with `bought` of `needed` upgrades bought, then a refresh.
    void At(int32_t level, int32_t bought, int32_t needed) const {
        market->bmLevelData.SetCurrentLevel(level);
        market->bmLevelData.SetCurrentSubLevel(bought);
        market->bmLevelData.SetCurrentSubLevelRequiered(needed);
        Refresh();
    }
    // Opening the menu again redraws it. Until then labels and buttons keep the state of the last
    // refresh, which the stale-button check relies on.
    void Refresh() const { ui->ActivateBMMenu(true); }
    static std::string Sprite(const std::string& path) {
        engine::SceneObject* object = engine::FindObject(path);
        auto* image = object ? object->GetComponent<engine::Image>() : nullptr;
        // A missing object or image gives a text that no expected sprite name equals, so the check
        // fails with a readable value instead of crashing.
        return image ? image->Sprite() : "<none>";
    }
};

TEST_F(BlackMarketMenu, TheLevelUpShowsOnceEnoughUpgradesAreBoughtAndIsPaidInGems) {
    At(1, 3, 5);
    EXPECT_FALSE(Shown(kLevelUp));
    EXPECT_EQ(Label(kMenu + "/SubLvl"), "3/5");
    EXPECT_EQ(Label("Level/Buildings/BlackMarket/Progress/Text"), "3/5");
    EXPECT_EQ(Label("Level/Buildings/BlackMarket/Progress/Percent"), "60%");

    // Whatever currency the level record names, the Gems decide.
    market->bmLevelData.resourceTypeNeeded = ResourceType::Teeth;
    Hold(ResourceType::Teeth, 1000);
    // One Gem short of the price of 100, with plenty of Teeth: the button shows but stays
    // disabled, so the Teeth were not counted.
    Hold(ResourceType::Gems, 99);
    At(1, 5, 5);
    ASSERT_TRUE(Shown(kLevelUp));
    EXPECT_EQ(Label(kLevelUp + "/Cost"), "100");
    EXPECT_FALSE(Enabled(kLevelUp));

    Hold(ResourceType::Gems, 100);
    Refresh();
    ASSERT_TRUE(Click(kLevelUp));
    EXPECT_EQ(Held(ResourceType::Gems), 0.0);
    EXPECT_EQ(Held(ResourceType::Teeth), 1000.0);
    EXPECT_EQ(market->bmLevelData.CurrentLevel(), 2);
    // Reaching level 2 unlocks the skin at list position 1, the new level less one. The key is
    // built from the skin's own index, which here is also 1.
    EXPECT_EQ(engine::Preferences::Current().GetInt("SpiderUnlocked1"), 1);
    EXPECT_EQ(LastReport().Questtype, QuestsTypes::UpgradeBlackMarket);
    EXPECT_EQ(LastReport().filters.bmProperty, BMUpgradeType::level);
    // Every upgrade starts again at level 0.
    EXPECT_EQ(market->bmUpgradeData.turboSpeed->CurrentLevel(), 0);
}

TEST_F(BlackMarketMenu, PastTheLastSkinAndAtTheLastLevelNothingMoreIsUnlockedOrOffered) {
    engine::Preferences& prefs = engine::Preferences::Current();
    Hold(ResourceType::Gems, 1e6);
    At(2, 30, 30);
    // The left picture is the skin at position level less one and the right one the next. Both
    // stop at the last skin, so from level 4 on they show the same.
    EXPECT_EQ(Sprite(kMenu + "/SkinLeft"), "Skin1");
    EXPECT_EQ(Sprite(kMenu + "/SkinRight"), "Skin2");
    At(3, 30, 30);
    ASSERT_TRUE(Click(kLevelUp));
    // Level 4 unlocks the fourth skin under its own key and puts it on.
    EXPECT_EQ(prefs.GetInt("SpiderUnlocked7"), 1);
    EXPECT_FALSE(prefs.HasKey("SpiderUnlocked3"));
    // The worn skin is stored by list position, 3, while its unlock key uses its index, 7.
    EXPECT_EQ(prefs.GetInt("currentSkin"), 3);
    EXPECT_EQ(Sprite(kMenu + "/SkinLeft"), "Skin7");
    EXPECT_EQ(Sprite(kMenu + "/SkinRight"), "Skin7");

    At(4, 30, 30);
    ASSERT_TRUE(Click(kLevelUp));
    EXPECT_EQ(market->bmLevelData.CurrentLevel(), 5);
    EXPECT_FALSE(prefs.HasKey("SpiderUnlocked4"));  // four skins
    EXPECT_EQ(Sprite(kMenu + "/SkinLeft"), "Skin7");
    EXPECT_EQ(Sprite(kMenu + "/SkinRight"), "Skin7");
    // The count is far above what is needed, so only the last level can be hiding the button.
    At(5, 99, 1);
    EXPECT_FALSE(Shown(kLevelUp));
}

TEST_F(BlackMarketMenu, ALevelUpTakesNothingWhenTheGemsWereSpentSinceTheMenuShowedIt) {
    // A row priced in Gems and the level-up, pressed within the row's bounce, with Gems for one of them.
    market->bmUpgradeData.turboSpeed->resourceTypeNeeded = ResourceType::Gems;
    Hold(ResourceType::Gems, 100);
    At(1, 5, 5);
    ASSERT_TRUE(Click(kRows + "turboSpeed/Button"));
    // The row is still bouncing and has taken nothing yet, so the level-up gets the 100 Gems. When
    // the bounce ends the row finds none left and must not sell.
    ASSERT_TRUE(Click(kLevelUp));
    Settle();
    EXPECT_EQ(Held(ResourceType::Gems), 0.0);
    EXPECT_EQ(market->bmLevelData.CurrentLevel(), 2);
    EXPECT_EQ(market->bmUpgradeData.turboSpeed->CurrentLevel(), 0);

    // A stale level-up button buys nothing.
    Hold(ResourceType::Gems, 1e6);
    At(2, 50, 5);
    // No refresh follows, so the button drawn while there were a million Gems can still be
    // pressed. The press itself has to check the price.
    Hold(ResourceType::Gems, 10);
    ASSERT_TRUE(Click(kLevelUp));
    EXPECT_EQ(Held(ResourceType::Gems), 10.0);
    EXPECT_EQ(market->bmLevelData.CurrentLevel(), 2);
}

TEST_F(BlackMarketMenu, ARowSellsItsUpgradeAtTheMarketPriceAndCountsTowardTheNextLevel) {
    Hold(ResourceType::Teeth, 10);
    At(1, 0, 20);
    const std::string row = kRows + "turboSpeed";
    EXPECT_EQ(Label(row + "/Cost"), "1");
    EXPECT_EQ(Label(row + "/Level"), "Level 0/5");
    ASSERT_TRUE(Click(row + "/Button"));
    Settle();
    EXPECT_EQ(market->bmUpgradeData.turboSpeed->CurrentLevel(), 1);
    EXPECT_EQ(Held(ResourceType::Teeth), 9.0);
    EXPECT_EQ(Label(kMenu + "/SubLvl"), "1/20");
    EXPECT_EQ(Label("Level/Buildings/BlackMarket/Progress/Text"), "1/20");
    EXPECT_EQ(LastReport().filters.bmProperty, BMUpgradeType::turboSpeed);
    // 2^0.8 is about 1.74, shown as 2.
    EXPECT_EQ(Label(row + "/Cost"), "2");  // 1 x 2^0.8
}

TEST_F(BlackMarketMenu, ARowBelowItsMarketLevelIsLockedAndShowsTheLevelItNeeds) {
    At(1, 0, 20);
    const std::string row = kRows + "hullRegen";  // sold from market level 3
    // States what the rest of the test assumes about the design data, so a changed level fails
    // here with a clear cause.
    ASSERT_EQ(market->bmUpgradeData.hullRegen->marquetLvlRequiere, 3);
    EXPECT_FALSE(Shown(row + "/Button"));
    ASSERT_TRUE(Shown(row + "/Lock"));
    for (int i = 0; i < 5; ++i) {
        const std::string star = row + "/Lock/Stars/Star" + std::to_string(i);
        EXPECT_TRUE(Shown(star));
        // All five stars are visible and the first three are lit, one for each market level
        // needed.
        EXPECT_EQ(Sprite(star) == "StarUnlocked", i < 3) << star;
    }
    At(3, 0, 20);
    EXPECT_TRUE(Shown(row + "/Button"));
    EXPECT_FALSE(Shown(row + "/Lock"));
}

TEST_F(BlackMarketMenu, ARowOfATypeItDoesNotSellNamesTheTypeInItsError) {
    auto* row = engine::FindObject(kRows + "turboSpeed")->GetComponent<BMUpgradePropertyPanel>();
    ASSERT_NE(row, nullptr);
    // One value has a name but no row to sell it, and the other has no name, so its number must
    // appear in the message.
    for (const auto& [type, text] : {std::pair{BMUpgradeType::level, "level"}, std::pair{BMUpgradeType{42}, "42"}}) {
        // A new capture on each pass keeps the first type's message from satisfying the second
        // check.
        engine::LogCapture log;
        row->type = type;
        row->SetData(market);
        EXPECT_TRUE(log->Contains(std::string("Unknown upgrade type: ") + text)) << text;
    }
}

TEST_F(BlackMarketMenu, ARowFirstSoldAtThisLevelDescribesTheLevelBelowUntilItsFirstPurchase) {
    BMUpgradeProperty property;
    property.Title = "Fridge";
    property.MarketType = MarketType::BlackMarket;
    property.maxlvl = 5;
    property.marquetLvlRequiere = 2;
    // Three different starting values, so that a description reading the wrong position shows a
    // different number.
    for (float start : {1.0f, 2.0f, 3.0f}) {
        ValueFormula formula;
        formula.valueFormulaType = FormulaType::ValueAdditioner;
        formula.initialValue = start;
        property.additionalValueFormulas.push_back(formula);
    }
    const auto values = property.AllCurrentValues();
    const auto text = [&](int32_t market) { return BMUpgradePropertyPanel::Description(BMUpgradeType::fridge, property, market); };
    const std::string before = text(2);
    // Only the text before " to " is compared, which holds the current value. Before the first
    // purchase that is position 1, and after it position 2.
    EXPECT_EQ(before.substr(0, before.find(" to ")),
              "Higher human cost from " + engine::NumberFormat::Format(values[1]) + "%");
    property.SetCurrentLevel(1);
    const std::string after = text(2);
    EXPECT_EQ(after.substr(0, after.find(" to ")),
              "Higher human cost from " + engine::NumberFormat::Format(property.AllCurrentValues()[2]) + "%");
    // Level 5 equals maxlvl, so the text has no next value and gives position 2 as a whole number
    // after "by".
    property.SetCurrentLevel(5);
    EXPECT_EQ(text(2), "Higher human cost by " +
                           engine::NumberFormat::Format(std::nearbyint(static_cast<double>(property.AllCurrentValues()[2])), "F0") + "%");
}

}  // namespace

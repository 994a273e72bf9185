// The player upgrade menu's rows on the shipped design data: labels, prices, purchases.
#include <gtest/gtest.h>

#include "engine/ui/pulse.h"
#include "tests/support/rewarded_kit.h"

#include <cmath>
#include <string>

#include "core/design/player_data.h"
#include "core/economy/resources_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/click_dispatcher.h"
#include "engine/ui/text.h"
#include "menus/interface/ui_manager.h"
#include "core/quests/quest_manager.h"
#include "menus/upgrades/click_detector.h"
#include "menus/upgrades/player_upgrade_manager.h"
#include "menus/upgrades/player_upgrade_property_panel.h"
#include "tests/support/economy_scene.h"

using namespace gameplay;
using engine::SceneObject;

namespace {

// Two rows hang under one PlayerUpgradeManager, and its UpdateData redraws them from the levels
// and balances. A test that changes either must call it, or use SetMeat, before it reads labels or
// button states.
class UpgradeRows : public economytest::EconomyScene {
protected:
    Managers m;
    UIManager* ui = nullptr;
    PlayerUpgradeManager* menu = nullptr;
    SceneObject* exchange = nullptr;

    void SetUp() override {
        m = BuildManagers([this] {
            ui = SceneObject::Create("UIManager")->AddComponent<UIManager>();
            SceneObject* canvas = SceneObject::Create("Canvas");
            SceneObject* menuObject = SceneObject::Create("UpgradeMenu", canvas);
            menu = menuObject->AddComponent<PlayerUpgradeManager>();
            ui->UpgradeShop = menuObject;
            // The order matters: Row() expects catchingSpeed at index 0 of the menu's property
            // list and cargoCapacity at index 1.
            for (PlayerUpgradeType type : {PlayerUpgradeType::catchingSpeed, PlayerUpgradeType::cargoCapacity})
                AddRow(type, menuObject);
            exchange = SceneObject::Create("PopUpIAP", SceneObject::Create("ExchangeCanvas"));
            // Starts hidden, so a test that finds it active knows that the tap opened it.
            exchange->SetActive(false);
            ui->PopUpIAP = exchange;
        });
        // First draw of the rows, made after the build, when the managers in m are in place.
        menu->UpdateData();
    }

    // Needs `menu` to be set already: the row gets a pointer back to it and is added to its
    // property list.
    void AddRow(PlayerUpgradeType type, SceneObject* parent) {
        SceneObject* object = SceneObject::Create(std::string(EnumName(type)), parent);
        auto* row = object->AddComponent<PlayerUpgradePropertyPanel>();
        row->type = type;
        row->playerUpgradeManager = menu;
        row->Title = SceneObject::Create("Title", object)->AddComponent<engine::Text>();
        row->Level = SceneObject::Create("Level", object)->AddComponent<engine::Text>();
        row->Desc = SceneObject::Create("Desc", object)->AddComponent<engine::Text>();
        row->CostText = SceneObject::Create("Cost", object)->AddComponent<engine::Text>();
        SceneObject* button = SceneObject::Create("Button", object);
        row->buttonUpgrade = button->AddComponent<engine::Button>();
        button->AddComponent<ClickDetector>();
        // Sits on the button's own object, because the pulse test reaches it through the button's
        // owner and then reads the button's scale.
        button->AddComponent<engine::Pulse>();
        SceneObject::Create("Price", button);
        // The price is visible and the video hidden at first, the look of a row that has no video
        // to offer.
        SceneObject::Create("Video", button)->SetActive(false);
        menu->property.push_back(row);
    }

    // Types other than catchingSpeed end up at the cargo row, so a third row would need its own
    // case here.
    PlayerUpgradePropertyPanel* Row(PlayerUpgradeType type) const {
        return menu->property[type == PlayerUpgradeType::catchingSpeed ? 0 : 1].Get();
    }
    // Gives the property the menu itself uses, not a copy, so a level set on it shows in the row
    // after the next UpdateData.
    std::shared_ptr<UpgradeProperty> Property(PlayerUpgradeType type) const {
        return menu->playerData->playerData.Get(type);
    }
    // Redraws as well, so the buttons agree with the new balance. When other currencies matter
    // too, set them first and the meat last.
    void SetMeat(double amount) {
        m.resources->SetAmount(ResourceType::Meat, amount);
        menu->UpdateData();
    }
    // Past the press bounce.
    void Settle() { Frames(12); }
};

TEST_F(UpgradeRows, ShowTheLevelPriceAndNextValueOfTheirProperty) {
    const struct {
        int level;
        const char* levelText;
        const char* cost;
        const char* desc;
    } cases[] = {
        {1, "Level 1/130", "20", "Increase your ball capacity from 4 to <color=#00FF00>6</color>"},
        {2, "Level 2/130", "24", "Increase your ball capacity from 6 to <color=#00FF00>9</color>"},
        {3, "Level 3/130", "29", "Increase your ball capacity from 9 to <color=#00FF00>12</color>"},
        {40, "Level 40/130", "24.50K", "Increase your ball capacity from 184 to <color=#00FF00>193</color>"},
    };
    PlayerUpgradePropertyPanel* row = Row(PlayerUpgradeType::cargoCapacity);
    for (const auto& c : cases) {
        Property(PlayerUpgradeType::cargoCapacity)->SetCurrentLevel(c.level);
        // Setting the level does not touch the labels; this redraw does.
        menu->UpdateData();
        EXPECT_EQ(row->Title->GetText(), "Cargo Capacity");
        EXPECT_EQ(row->Level->GetText(), c.levelText);
        EXPECT_EQ(row->CostText->GetText(), c.cost) << c.level;
        EXPECT_EQ(row->Desc->GetText(), c.desc) << c.level;
    }
}

TEST_F(UpgradeRows, TwoRowsPressedWithinOneBounceBuyOnlyWhatTheFundsCover) {
    SetMeat(25);  // covers either price (10 and 20), not both
    engine::Button* speed = Row(PlayerUpgradeType::catchingSpeed)->buttonUpgrade.Get();
    engine::Button* cargo = Row(PlayerUpgradeType::cargoCapacity)->buttonUpgrade.Get();
    ASSERT_TRUE(speed->Interactable());
    ASSERT_TRUE(cargo->Interactable());
    QuestManager* quests = QuestManager::Instance();
    // Taken before the clicks, so the later check counts just the report this purchase adds.
    const int64_t reports = quests->ReportCount(QuestsTypes::UpgradePlayer);

    EXPECT_TRUE(engine::ClickDispatcher::Click(*speed));
    // No frame runs between the clicks, so this button is still enabled and accepts its press as
    // well. The balance has to be checked again when the purchase is made: after the first one
    // takes 10, the remaining 15 do not cover 20, and cargo stays at level 1.
    EXPECT_TRUE(engine::ClickDispatcher::Click(*cargo));
    Settle();

    EXPECT_EQ(Property(PlayerUpgradeType::catchingSpeed)->CurrentLevel(), 2);
    EXPECT_EQ(Property(PlayerUpgradeType::cargoCapacity)->CurrentLevel(), 1);
    EXPECT_DOUBLE_EQ(m.resources->AvailableAmount(ResourceType::Meat), 15);
    EXPECT_EQ(quests->ReportCount(QuestsTypes::UpgradePlayer), reports + 1);
    ASSERT_TRUE(quests->Reports().Last()->filters.playerProperty.has_value());
    EXPECT_EQ(*quests->Reports().Last()->filters.playerProperty, PlayerUpgradeType::catchingSpeed);
    // The refresh after the purchase disables the row that cannot pay any more.
    EXPECT_FALSE(cargo->Interactable());
}

TEST_F(UpgradeRows, APriceBeyondThirtyTwoBitsIsShownAndChargedWholeUpToTheMaximum) {
    const std::shared_ptr<UpgradeProperty> cargo = Property(PlayerUpgradeType::cargoCapacity);
    // One level below the maximum, so a single purchase reaches it and the row has to change to
    // "MAX".
    cargo->SetCurrentLevel(cargo->MaxLevel() - 1);
    // Rounded to a whole number, the amount the row shows and charges; with it the remainder can
    // be checked as exactly 7.
    const double price = std::nearbyint(cargo->upgradeCost());
    // 4294967296 is 2 to the power of 32. The check makes sure that the price really lies beyond
    // that range; cut to 32 bits, a price of 4294967301 would become 5, and far too much meat
    // would be left.
    ASSERT_GT(price, 4294967296.0);
    // From level 100 on, a level also asks 2 red and 10 white fragments.
    m.resources->SetAmount(ResourceType::redFragment, 2);
    m.resources->SetAmount(ResourceType::whiteFragment, 10);
    // Comes after the fragments because it redraws the row, and the button is enabled only if the
    // redraw finds the meat and both fragments covered.
    SetMeat(price + 7);
    PlayerUpgradePropertyPanel* row = Row(PlayerUpgradeType::cargoCapacity);
    EXPECT_EQ(row->CostText->GetText(), UIManager::ConvertValue(price, "F2", "F0"));
    ASSERT_TRUE(row->buttonUpgrade->Interactable());

    EXPECT_TRUE(engine::ClickDispatcher::Click(*row->buttonUpgrade.Get()));
    Settle();
    EXPECT_EQ(cargo->CurrentLevel(), cargo->MaxLevel());
    EXPECT_DOUBLE_EQ(m.resources->AvailableAmount(ResourceType::Meat), 7);
    EXPECT_DOUBLE_EQ(m.resources->AvailableAmount(ResourceType::redFragment), 0);
    EXPECT_DOUBLE_EQ(m.resources->AvailableAmount(ResourceType::whiteFragment), 0);
    EXPECT_EQ(row->CostText->GetText(), "MAX");
    EXPECT_FALSE(row->buttonUpgrade->Interactable());
}

TEST_F(UpgradeRows, ATapOnADisabledButtonOpensTheExchangeOfTheMissingCurrency) {
    SetMeat(0);
    engine::Button* cargo = Row(PlayerUpgradeType::cargoCapacity)->buttonUpgrade.Get();
    ASSERT_FALSE(cargo->Interactable());
    int closes = 0;
    // Counts the close events. The tap below must not raise one, and closing the popup must raise
    // exactly one.
    ui->OnPopUpIapClose.AddListener([&closes] { ++closes; });

    // The dispatcher reports no click, since the button is disabled, yet the tap still opens the
    // popup and buys nothing.
    EXPECT_FALSE(engine::ClickDispatcher::Click(*cargo));
    EXPECT_TRUE(exchange->ActiveInHierarchy());
    EXPECT_EQ(Property(PlayerUpgradeType::cargoCapacity)->CurrentLevel(), 1);
    ui->ActivatePopUpIAP(false, PopUpIAPType::crystals);
    EXPECT_FALSE(exchange->ActiveInHierarchy());
    EXPECT_EQ(closes, 1);
}

TEST(UpgradeRowFill, ADivisorOfZeroGivesAnEmptyOrFullFillNeverNaN) {
    // With a divisor of 0 the sign of the first argument decides: 0 and 3 give a full bar, -1 an
    // empty one. Otherwise the quotient is held between 0 and 1, so 9 / 4 = 2.25 becomes 1, and a
    // NaN amount gives 0.
    EXPECT_EQ(UpgradeRow::Fill(0, 0), 1.0f);
    EXPECT_EQ(UpgradeRow::Fill(-1, 0), 0.0f);
    EXPECT_EQ(UpgradeRow::Fill(3, 0), 1.0f);
    EXPECT_EQ(UpgradeRow::Fill(1, 4), 0.25f);
    EXPECT_EQ(UpgradeRow::Fill(9, 4), 1.0f);
    EXPECT_EQ(UpgradeRow::Fill(std::nan(""), 4), 0.0f);
}

TEST_F(UpgradeRows, TheButtonPulsesOnlyWhileItOffersAVideo) {
    testsupport::AddRewardedKit(Eng(), DataPath(), {});
    // Runs frames until a rewarded video is ready; without one the row would have nothing to
    // offer.
    ASSERT_TRUE(testsupport::UntilRewardedReady([this] { Frames(1); }));
    m.game->GetGameData()->SetCurrentXPAmount(60);
    PlayerUpgradePropertyPanel* row = Row(PlayerUpgradeType::cargoCapacity);
    auto* pulse = row->buttonUpgrade->Owner()->GetComponent<engine::Pulse>();
    SetMeat(0);
    // Stops at the first offer. With a fair toss, 64 misses in a row have a chance of 1 in 2 to
    // the power of 64, so the assertion below does not fail by bad luck.
    for (int i = 0; i < 64 && !row->isAds; ++i) menu->UpdateData();  // the offer is a coin toss at each check
    ASSERT_TRUE(row->isAds);
    EXPECT_TRUE(pulse->Playing());
    // Gives the pulse time to move the scale away from 1 before it is compared.
    Frames(15);
    EXPECT_NE(row->buttonUpgrade->GetTransform().LocalScale().x, 1.0f);

    SetMeat(1000);  // covered: the price look, the pulse stopped at rest
    EXPECT_FALSE(row->isAds);
    EXPECT_FALSE(pulse->Playing());
    // An exact comparison: stopping has to put the scale back to 1, not leave the button at the
    // size it had in mid-pulse.
    EXPECT_EQ(row->buttonUpgrade->GetTransform().LocalScale().x, 1.0f);
}

}  // namespace

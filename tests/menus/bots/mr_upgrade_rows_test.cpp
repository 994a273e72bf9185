// The mini-bot menu's rows on the shipped design data: what each row shows and sells, and what a purchase
// asks of the bots.
#include <gtest/gtest.h>

#include <string>

#include "core/bots/mini_bot_manager.h"
#include "core/design/mini_bot_data.h"
#include "core/economy/resources_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/click_dispatcher.h"
#include "engine/ui/text.h"
#include "game/menu_interface.h"
#include "game/menu_widgets.h"
#include "menus/bots/mr_upgrade_manager.h"
#include "menus/bots/mr_upgrade_property_panel.h"
#include "menus/interface/ui_manager.h"
#include "core/quests/quest_manager.h"
#include "tests/support/rewarded_kit.h"
#include "tests/support/economy_scene.h"

using namespace gameplay;
using engine::SceneObject;

namespace {

// Builds a small mini-bot menu on the real managers, with five Catcher rows and two Deliver rows,
// and checks what the rows show and what buying does. Tests change the design data or the Meat and
// then call UpdateData, which brings the rows' texts, buttons and video offers up to date. A press
// buys only after the button's bounce, so tests call Settle before they look at levels, Meat, the
// quest report or the bots.
class MRUpgradeRows : public economytest::EconomyScene {
protected:
    Managers m;
    UIManager* ui = nullptr;
    MRUpgradeManager* menu = nullptr;
    MiniBotManager* bots = nullptr;
    SceneObject* menuObject = nullptr;

    void SetUp() override {
        m = BuildManagers([this] {
            ui = SceneObject::Create("UIManager")->AddComponent<UIManager>();
            bots = SceneObject::Create("Bots")->AddComponent<MiniBotManager>();
            menuObject = SceneObject::Create("MiniBotMenu", SceneObject::Create("Canvas"));
            menu = menuObject->AddComponent<MRUpgradeManager>();
            ui->MiniBotMenu = menuObject;
            AddBlock(MiniBotType::Catcher, {MRUpgradeType::Count, MRUpgradeType::MaxCargo, MRUpgradeType::CatchingSpeed,
                                            MRUpgradeType::firerate, MRUpgradeType::push});
            AddBlock(MiniBotType::Deliver, {MRUpgradeType::Count, MRUpgradeType::CatchingSpeed});
        });
        // The rows are filled once here, so a test can read their texts without a refresh of its
        // own.
        menu->UpdateData();
    }

    void AddBlock(MiniBotType type, std::initializer_list<MRUpgradeType> rows) {
        SceneObject* block = SceneObject::Create(std::string(EnumName(type)), menuObject);
        MRUpgradeManager::MiniBotPanelProperty entry;
        entry.type = type;
        for (MRUpgradeType rowType : rows) {
            SceneObject* object = SceneObject::Create(std::string(EnumName(rowType)), block);
            auto* row = object->AddComponent<MRUpgradePropertyPanel>();
            row->type = rowType;
            row->mrUpgradeManager = menu;
            game::BuildUpgradeRowWidgets(*row, *object, game::MenuInterface::kRowSpecialSlots);
            entry.property.push_back(row);
        }
        // Added last because push_back copies the entry, so a row put into it afterwards would be
        // missing from the menu's list.
        menu->miniBotProperty.push_back(entry);
    }
    // Gives null for a row the set-up did not add. The tests use the result unchecked, so they may
    // ask Deliver only for Count and CatchingSpeed.
    MRUpgradePropertyPanel* Row(MiniBotType kind, MRUpgradeType type) const {
        for (const auto& block : menu->miniBotProperty)
            if (block.type == kind)
                for (const auto& row : block.property)
                    if (row->type == type) return row.Get();
        return nullptr;
    }
    // Hands out the game's own data, so a level set through it is what the rows show after the
    // next UpdateData. Any kind other than Catcher gets the Deliver data.
    std::shared_ptr<MiniBotData> Data(MiniBotType kind) const {
        return kind == MiniBotType::Catcher ? m.game->GetMiniBotCatcherData() : m.game->GetMiniBotDeliverData();
    }
    // Refreshes the rows as well, so that their buttons match the new amount. A test that wants a
    // stale button sets the amount on the resources manager directly.
    void SetMeat(double amount) {
        m.resources->SetAmount(ResourceType::Meat, amount);
        menu->UpdateData();
    }
    // Twelve frames outlast the bounce between a press and its purchase.
    void Settle() { Frames(12); }
};

TEST_F(MRUpgradeRows, DescribeEachKindsUpgradeFromItsCurrentToItsNextValue) {
    EXPECT_EQ(Row(MiniBotType::Catcher, MRUpgradeType::Count)->Desc->GetText(),
              "Increase mini Spider Catcher count from 0 to <color=#00FF00>1</color>");
    EXPECT_EQ(Row(MiniBotType::Catcher, MRUpgradeType::MaxCargo)->Desc->GetText(),
              "Increase mini Spider Catcher cargo from 2 to <color=#00FF00>3</color>");
    EXPECT_EQ(Row(MiniBotType::Catcher, MRUpgradeType::CatchingSpeed)->Desc->GetText(),
              "Increase  mini Spider Catcher catching speed from 10 to <color=#00FF00>12</color>");
    // A deliverer's catching speed keeps its own text, with its title, level and price.
    MRUpgradePropertyPanel* deliverSpeed = Row(MiniBotType::Deliver, MRUpgradeType::CatchingSpeed);
    EXPECT_EQ(deliverSpeed->Desc->GetText(), "");
    EXPECT_EQ(deliverSpeed->Title->GetText(), "Deliver Catching Speed");
    EXPECT_EQ(deliverSpeed->Level->GetText(), "Level 1/1");

    auto count = Data(MiniBotType::Deliver)->mrUpgradeData.Count;
    // At the top level there is no next value, so the text gives the total with "by" and the price
    // becomes MAX.
    count->SetCurrentLevel(count->MaxLevel());
    menu->UpdateData();
    EXPECT_EQ(Row(MiniBotType::Deliver, MRUpgradeType::Count)->Desc->GetText(), "Increase mini Spider Deliver count by 5");
    EXPECT_EQ(Row(MiniBotType::Deliver, MRUpgradeType::Count)->CostText->GetText(), "MAX");
}

TEST_F(MRUpgradeRows, RowsThatSellNothingShowTheirMaximumOfferNoVideoAndTheCountRowNoVideo) {
    testsupport::AddRewardedKit(Eng(), DataPath(), {});
    // A video has to be ready before the loop, or no row could offer one and the checks for rows
    // without an offer would pass for nothing.
    ASSERT_TRUE(testsupport::UntilRewardedReady([this] { Frames(1); }));
    m.game->GetGameData()->SetCurrentXPAmount(60);
    SetMeat(0);
    bool cargoOffered = false;
    // One row that may offer a video is watched beside three that may not. With an even toss, 64
    // misses in a row are practically impossible, so cargoOffered shows that offers were really
    // being made.
    for (int i = 0; i < 64; ++i) {
        menu->UpdateData();  // the offer is a coin toss at each check
        cargoOffered = cargoOffered || Row(MiniBotType::Catcher, MRUpgradeType::MaxCargo)->isAds;
        for (MRUpgradeType type : {MRUpgradeType::Count, MRUpgradeType::firerate, MRUpgradeType::push}) {
            SCOPED_TRACE(std::string(EnumName(type)));
            ASSERT_FALSE(Row(MiniBotType::Catcher, type)->isAds);
        }
    }
    EXPECT_TRUE(cargoOffered);

    // With this much Meat, a disabled button cannot be put down to a lack of funds; the Count
    // row's enabled button confirms it.
    SetMeat(100000);
    for (MRUpgradeType type : {MRUpgradeType::firerate, MRUpgradeType::push}) {
        SCOPED_TRACE(std::string(EnumName(type)));
        EXPECT_FALSE(Row(MiniBotType::Catcher, type)->buttonUpgrade->Interactable());
        EXPECT_EQ(Row(MiniBotType::Catcher, type)->CostText->GetText(), "MAX");  // level 1 of 1
    }
    EXPECT_TRUE(Row(MiniBotType::Catcher, MRUpgradeType::Count)->buttonUpgrade->Interactable());
    const double meat = m.resources->AvailableAmount(ResourceType::Meat);
    // Capture starts just before the call, so that only messages from this upgrade are counted.
    engine::LogCapture log;
    // Called directly because the button is disabled and a click would not reach the row.
    Row(MiniBotType::Catcher, MRUpgradeType::push)->Upgrade();
    Settle();
    EXPECT_TRUE(log->Messages(engine::LogLevel::Error).empty());
    EXPECT_DOUBLE_EQ(m.resources->AvailableAmount(ResourceType::Meat), meat);
    EXPECT_EQ(Data(MiniBotType::Catcher)->mrUpgradeData.ExtraSilk->CurrentLevel(), 1);
}

TEST_F(MRUpgradeRows, BuyingACatcherCountPaysClosesTheMenuReportsTheQuestAndAsksForTheBot) {
    // The menu must be open first, or finding it closed after the purchase would prove nothing.
    ui->ActivateMRMenu(true);
    // The first Catcher costs 500, so 600 leaves the 100 checked below.
    SetMeat(600);
    MRUpgradePropertyPanel* row = Row(MiniBotType::Catcher, MRUpgradeType::Count);
    ASSERT_EQ(row->CostText->GetText(), "500");
    ASSERT_TRUE(engine::ClickDispatcher::Click(*row->buttonUpgrade.Get()));
    Settle();

    EXPECT_EQ(Data(MiniBotType::Catcher)->mrUpgradeData.Count->CurrentLevel(), 1);
    EXPECT_DOUBLE_EQ(m.resources->AvailableAmount(ResourceType::Meat), 100);
    EXPECT_FALSE(menuObject->ActiveSelf()) << "the menu stays open over the hatching";
    const auto report = QuestManager::Instance()->Reports().Last();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->Questtype, QuestsTypes::UpgradeMiniBot);
    EXPECT_EQ(report->filters.minibotType, MiniBotType::Catcher);
    EXPECT_EQ(report->filters.miniBotProperty, MinibotProperty::Count);
    // The bots' own count has to follow the new level of 1, since buying raises the design data
    // and must also reach the bot manager.
    EXPECT_FLOAT_EQ(bots->CatcherProperties->count, 1) << "the bots were not told";
}

TEST_F(MRUpgradeRows, APressWhoseFundsWereSpentDuringTheBounceBuysNothing) {
    SetMeat(600);
    MRUpgradePropertyPanel* row = Row(MiniBotType::Catcher, MRUpgradeType::MaxCargo);
    ASSERT_TRUE(engine::ClickDispatcher::Click(*row->buttonUpgrade.Get()));
    // The press was accepted with 600, and the Meat drops to 10 before the bounce ends. The
    // purchase therefore has to check the funds again when it completes; otherwise the level would
    // rise from 1 or the 10 would be spent.
    m.resources->SetAmount(ResourceType::Meat, 10);
    Settle();
    EXPECT_EQ(Data(MiniBotType::Catcher)->mrUpgradeData.MaxCargo->CurrentLevel(), 1);
    EXPECT_DOUBLE_EQ(m.resources->AvailableAmount(ResourceType::Meat), 10);
}

}  // namespace

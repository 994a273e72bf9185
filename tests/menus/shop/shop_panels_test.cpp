/*
 * Runs the shop's offer cards, exchange cards, tabs and currency popup on scenes built in code,
 * and compares what the labels say with what the wallet receives. ShopPanels holds a menu with a
 * main and a fragment tab, CurrencyPopup a popup split into sections. A test has to call its
 * builder first, since the fixture's own pointers are null until the builder fills them. It then
 * changes the farm, the wallet or a card, opens a panel through ui or uses a card or button, and
 * reads texts, amounts and active flags back.
 */
#include "menus/shop/iap_panel_manager.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/ui/click_dispatcher.h"
#include "menus/interface/resource_object_ui.h"
#include "menus/shop/exchange_card.h"
#include "menus/shop/iap_card.h"
#include "menus/shop/pop_up_iap.h"
#include "tests/support/shop_scene.h"

using namespace gameplay;
using engine::SceneObject;
using Type = IAP_Type;

namespace {

class ShopPanels : public shoptest::ShopScene {
protected:
    // Leaves _ressourceToReceive unset: a refresh works out the Meat amount from the farm, while
    // BuildMenu sets the fragment amount by hand.
    ExchangeCard* AddExchange(SceneObject* parent, ResourceType received, int32_t price) {
        SceneObject* object = SceneObject::Create("Exchange", parent);
        auto* card = object->AddComponent<ExchangeCard>();
        card->ressourceToRecieve = received;
        card->_ressourceToExchange = price;
        card->ressourceToRecieveText = SceneObject::Create("Received", object)->AddComponent<engine::Text>();
        card->exchangeButton = SceneObject::Create("Button", object)->AddComponent<engine::Button>();
        return card;
    }

    // The shop menu: a small-bundle card with Meat and Teeth lines, one exchange card on each tab.
    void BuildMenu(double farmIncome = 10, std::function<void()> more = {}) {
        // more runs before the menu exists, so a callback passed in must not use panels, card or
        // the tab objects; they are still null at that point.
        BuildShop(farmIncome, [&] {
            if (more) more();
            SceneObject* menu = SceneObject::Create("IAPMenu", SceneObject::Create("ShopCanvas"));
            panels = menu->AddComponent<IAPPanelManager>();
            main = SceneObject::Create("Main", menu);
            fragment = SceneObject::Create("Fragment", menu);
            panels->MainPanel = main;
            panels->FragmentPanel = fragment;
            panels->stockMeat = SceneObject::Create("StockMeat", menu)->AddComponent<engine::Text>();
            SceneObject* cardObject = SceneObject::Create("SmallBundle", main);
            card = cardObject->AddComponent<IAPCard>();
            card->type = Type::smallBundle;
            card->cardButton = SceneObject::Create("Button", cardObject)->AddComponent<engine::Button>();
            card->timer = SceneObject::Create("Timer", cardObject)->AddComponent<engine::Text>();
            // The push order fixes the indexes that Line() takes: 0 is Meat, 1 is Teeth.
            for (ResourceType type : {ResourceType::Meat, ResourceType::Teeth})
                card->rewardInfos.push_back({type, SceneObject::Create("Line", cardObject)->AddComponent<engine::Text>(), {}});
            panels->offerCards = {card};
            meatCard = AddExchange(main, ResourceType::Meat, 100);
            panels->exchangeCards = {meatCard};
            fragmentCard = AddExchange(fragment, ResourceType::greenFragment, 25);
            // A fixed amount, independent of the farm; the fragment tab test expects exactly these
            // 5 in the wallet.
            fragmentCard->_ressourceToReceive = 5;
            panels->exchangeFragmentsCards = {fragmentCard};
            ui->IAPMenu = menu;
        });
    }

    std::string Line(std::size_t i) const { return card->rewardInfos[i].ressourcesText.Get()->GetText(); }

    IAPPanelManager* panels = nullptr;
    IAPCard* card = nullptr;
    ExchangeCard* meatCard = nullptr;
    ExchangeCard* fragmentCard = nullptr;
    SceneObject* main = nullptr;
    SceneObject* fragment = nullptr;
};

TEST_F(ShopPanels, OfferCardsShowWhatTheOfferGrantsAfterEveryRefresh) {
    BuildMenu(10);
    ui->ActivateIAPMenu(true);
    EXPECT_EQ(Line(0), "1.7K");  // 600 x 2.86
    EXPECT_EQ(Line(1), "115");
    // The farm grows: the next refresh shows the new floor, which is also what taking the card grants.
    managers.game->farmData = MeatFarm(20);
    // Replacing farmData alone redraws nothing here; opening the menu again is the refresh under
    // test.
    ui->ActivateIAPMenu(true);
    // Twice the income doubles the base from 600 to 1200, and 1200 x 2.86 = 3432, which the label
    // shortens to 3.4K.
    EXPECT_EQ(Line(0), "3.4K");
    // Read just before the click, so that the difference is the grant alone, whatever the wallet
    // held. It must be the whole 3432, not the rounded 3400 of the label.
    const double before = Wallet(ResourceType::Meat);
    ASSERT_TRUE(engine::ClickDispatcher::Click(*card->cardButton.Get()));
    EXPECT_EQ(Wallet(ResourceType::Meat) - before, 3432);
}

TEST_F(ShopPanels, ExchangeCardsReadTheProgressOfTheSameRefresh) {
    BuildMenu(10);
    // The farm changes after the build, so an amount left over from the income of 10 would show as
    // 600 x 5 = 3000 and fail.
    managers.game->farmData = MeatFarm(20);
    panels->UpdateData(IAPPanelManager::IAPPanelType::mainPanel);
    EXPECT_EQ(meatCard->_ressourceToReceive, 6000);  // 1200 x 5
    EXPECT_EQ(meatCard->ressourceToRecieveText.Get()->GetText(), "6.00K");
}

TEST_F(ShopPanels, AnExchangeIsGrantedWhenPaidSoAClosedPopupLosesNothing) {
    BuildMenu(10);
    // 150 Gems cover the price of 100 once and leave 50, so a double charge could not go
    // unnoticed.
    managers.resources->SetAmount(ResourceType::Gems, 150);
    ui->ActivateIAPMenu(true);
    const double meat = Wallet(ResourceType::Meat);
    ASSERT_TRUE(engine::ClickDispatcher::Click(*meatCard->exchangeButton.Get()));
    EXPECT_EQ(Wallet(ResourceType::Gems), 50);
    // Checked while the reward popup is still to be closed: the grant, 600 x 5, comes with the
    // payment and does not wait for the popup.
    EXPECT_EQ(Wallet(ResourceType::Meat) - meat, 3000);
    ASSERT_TRUE(RewardShown());
    EXPECT_EQ(RewardText(), "+3.00K");
    // The total has to stay at 3000 afterwards; a close that granted the reward again would make
    // it 6000.
    ui->ClosePopUpReward(true, true);
    EXPECT_EQ(Wallet(ResourceType::Meat) - meat, 3000);
}

TEST_F(ShopPanels, AnExchangeThePlayerCannotPayOpensTheGemsPopupAndChangesNothing) {
    BuildMenu(10);
    // One Gem short of the price of 100, the closest amount that must still be refused.
    managers.resources->SetAmount(ResourceType::Gems, 99);
    // Calls the card directly instead of clicking its button, so the refusal has to come from
    // Exchange itself.
    meatCard->Exchange();
    EXPECT_EQ(Wallet(ResourceType::Gems), 99);
    EXPECT_FALSE(RewardShown());
    EXPECT_TRUE(exchange->ActiveSelf());
}

TEST_F(ShopPanels, AfterAnExchangeOnTheFragmentTabTheShopReturnsToItsMainTab) {
    BuildMenu(10);
    managers.resources->SetAmount(ResourceType::Gems, 100);
    // Starts away from the main tab, so that the return to it after collecting is a visible
    // change.
    ui->ActivateIAPMenuSpecific(true, IAPPanelManager::IAPPanelType::fragmentPanel);
    EXPECT_TRUE(fragment->ActiveSelf());
    EXPECT_FALSE(main->ActiveSelf());
    fragmentCard->Exchange();
    // Compares the whole balance, not a difference, so it relies on the wallet starting without
    // green fragments.
    EXPECT_EQ(Wallet(ResourceType::greenFragment), 5);
    ASSERT_TRUE(Collect());
    EXPECT_TRUE(main->ActiveSelf());
    EXPECT_FALSE(fragment->ActiveSelf());
}

TEST_F(ShopPanels, TimerLabelsCountDownTimedOffersAndShowNAForOthers) {
    BuildMenu(10);
    Frames(1);
    EXPECT_EQ(card->timer.Get()->GetText(), "LIMITED TIME:N/A");
    // Changes the type on the running card. One frame later the label differs, which shows that
    // its text follows the current type and is not fixed when the card starts.
    card->type = Type::starterPack;
    Frames(1);
    EXPECT_EQ(card->timer.Get()->GetText(), "LIMITED TIME:00:59:59");
}

TEST_F(ShopPanels, ACounterOpensTheShopOnTheTabOfItsCurrency) {
    ResourceObjectUI* counters[2] = {};
    // The callback fills counters through a reference, and the clicks below depend on it having
    // run by the time BuildMenu returns.
    BuildMenu(10, [&] {
        const ResourceType types[2] = {ResourceType::Meat, ResourceType::greenFragment};
        for (int i = 0; i < 2; ++i) {
            SceneObject* object = SceneObject::Create("Counter" + std::to_string(i));
            counters[i] = object->AddComponent<ResourceObjectUI>();
            counters[i]->resourceType = types[i];
            SceneObject* add = SceneObject::Create("Add", object);
            add->AddComponent<engine::Button>();
            // ButtonAdd holds the scene object, not the button, which is why the clicks below
            // fetch the Button component from it.
            counters[i]->ButtonAdd = add;
        }
    });
    // The fragment counter goes first and the Meat counter second, so the second click meets a
    // shop that is already open and has to switch its tab.
    ASSERT_TRUE(engine::ClickDispatcher::Click(*counters[1]->ButtonAdd.Get()->GetComponent<engine::Button>()));
    EXPECT_TRUE(ui->IAPMenu.Get()->ActiveInHierarchy());
    EXPECT_TRUE(fragment->ActiveSelf());
    ASSERT_TRUE(engine::ClickDispatcher::Click(*counters[0]->ButtonAdd.Get()->GetComponent<engine::Button>()));
    EXPECT_TRUE(main->ActiveSelf());
    EXPECT_FALSE(fragment->ActiveSelf());
}

class CurrencyPopup : public shoptest::ShopScene {
protected:
    void BuildPopup() {
        BuildShop(10, [&] {
            sections = exchange->AddComponent<PopUpIAP>();
            for (std::size_t i = 0; i < PopUpIAP::kSectionCount; ++i) {
                SceneObject* section = SceneObject::Create("Section" + std::to_string(i), exchange);
                // Sections start hidden, so whatever Shown() lists was opened by the popup.
                section->SetActive(false);
                sections->sections[i] = section;
            }
            // Section 0 is the Meat section, so the card in it is the one whose amount must be
            // fresh when the popup opens for Meat.
            SceneObject* cardObject = SceneObject::Create("MeatCard", sections->sections[0].Get());
            card = cardObject->AddComponent<ExchangeCard>();
            card->ressourceToRecieve = ResourceType::Meat;
            card->_ressourceToExchange = 25;
            sections->exchangeCards = {card};
            refuse = SceneObject::Create("NoThanks", exchange)->AddComponent<engine::Button>();
            sections->NoThanks = refuse;
        });
    }
    // Returns the indexes of all active sections in rising order, so a section left open by
    // mistake fails the comparison too. It reads ActiveSelf, which ignores whether the popup
    // around the sections is open.
    std::vector<std::size_t> Shown() const {
        std::vector<std::size_t> shown;
        for (std::size_t i = 0; i < PopUpIAP::kSectionCount; ++i)
            if (sections->sections[i].Get()->ActiveSelf()) shown.push_back(i);
        return shown;
    }

    PopUpIAP* sections = nullptr;
    ExchangeCard* card = nullptr;
    engine::Button* refuse = nullptr;
};

TEST_F(CurrencyPopup, OpensOnTheSectionOfTheMissingCurrencyWithFreshAmounts) {
    BuildPopup();
    // The new income makes the base 1200, and the 25 Gem card gives it once, where the 100 Gem
    // card of ShopPanels gives it five times.
    managers.game->farmData = MeatFarm(20);
    ui->ActivatePopUpIAP(true, PopUpIAPType::meatExchange);
    EXPECT_EQ(Shown(), std::vector<std::size_t>{0});
    EXPECT_EQ(card->_ressourceToReceive, 1200);
    // The popup is not closed in between: opening it for another currency must also hide section
    // 0.
    ui->ActivatePopUpIAP(true, PopUpIAPType::redFragmentExchange);
    EXPECT_EQ(Shown(), std::vector<std::size_t>{8});
    // Unknown sections fall back to the Meat section.
    ui->ActivatePopUpIAP(true, static_cast<PopUpIAPType>(42));
    EXPECT_EQ(Shown(), std::vector<std::size_t>{0});
    ASSERT_TRUE(engine::ClickDispatcher::Click(*refuse));
    EXPECT_FALSE(exchange->ActiveSelf());
}

}  // namespace

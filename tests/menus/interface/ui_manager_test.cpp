// The interface manager's popups, gift chest and menus.
#include "menus/interface/ui_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/animation/animator.h"
#include "engine/core/event.h"

#include "core/economy/resources_manager.h"
#include "engine/ui/click_dispatcher.h"
#include "tests/support/economy_scene.h"

using namespace gameplay;
using engine::SceneObject;

namespace {

// Adds a UIManager with a reward popup, a gift chest and an ads popup to the economy scene. The
// tests call the manager directly and judge it by resource amounts, active flags and listener
// counts.
class Interface : public economytest::EconomyScene {
protected:
    Managers m;
    UIManager* ui = nullptr;

    void SetUp() override {
        m = BuildManagers([this] {
            ui = SceneObject::Create("UIManager")->AddComponent<UIManager>();
            // The popup sits under a canvas of its own, so the tests ask for ActiveInHierarchy:
            // the popup shows only if the canvas is on as well.
            SceneObject* reward = SceneObject::Create("PopUpReward", SceneObject::Create("RewardCanvas"));
            ui->PopUpReward = reward;
            ui->PR_Card = SceneObject::Create("Card", reward);
            ui->PR_CollectButton = SceneObject::Create("Collect", ui->PR_Card.Get())->AddComponent<engine::Button>();
            ui->PR_RewardAmount = SceneObject::Create("Amount", ui->PR_Card.Get())->AddComponent<engine::Text>();
            reward->SetActive(false);
            SceneObject* chest = SceneObject::Create("GiftChest");
            ui->GiftChest = chest;
            ui->GiftButton = SceneObject::Create("Button", chest)->AddComponent<engine::Button>();
            ui->timeGiftLeft = SceneObject::Create("TimeLeft", chest)->AddComponent<engine::Text>();
            ui->fillImage = SceneObject::Create("Fill", chest)->AddComponent<engine::Image>();
            chest->SetActive(false);
            ui->PopUpAds = SceneObject::Create("PopUpAds", SceneObject::Create("AdsCanvas"));
            ui->PopUpAds.Get()->SetActive(false);
        });
    }
    double Meat() { return m.resources->AvailableAmount(ResourceType::Meat); }
    // Returns the whole log as one string, which is empty if the file cannot be opened.
    std::string ReadEventsLog() const {
        std::ifstream in(DataPath() / "events.jsonl");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Goes through the click dispatcher and not straight to the listeners, so the result also
    // tells whether the button could be pressed at all.
    bool Collect() { return engine::ClickDispatcher::Click(*ui->PR_CollectButton.Get()); }
};

TEST_F(Interface, ARewardIsGrantedOnceWhetherCollectedReplacedOrClosed) {
    // The amount is captured by value, so the returned callback stays valid after grant has
    // returned.
    auto grant = [this](double amount) {
        return [this, amount] { m.resources->AddResources(ResourceType::Meat, amount); };
    };
    ui->ShowPopUpReward(ResourceType::Meat, 5, grant(5), true);
    EXPECT_TRUE(ui->PopUpReward.Get()->ActiveInHierarchy());
    EXPECT_EQ(ui->PR_RewardAmount->GetText(), "+5");
    // Replaced before collect: the first reward is granted then, the second waits for its collect.
    ui->ShowPopUpReward(ResourceType::Meat, 7, grant(7), true);
    EXPECT_DOUBLE_EQ(Meat(), 5);
    // The first reward's listener must be gone, or one press would grant both rewards and the
    // first would be paid twice.
    EXPECT_EQ(ui->PR_CollectButton->OnClick().ListenerCount(), 1u);
    EXPECT_TRUE(Collect());
    // 5 from the replaced reward plus 7 from this press.
    EXPECT_DOUBLE_EQ(Meat(), 12);
    EXPECT_FALSE(ui->PopUpReward.Get()->ActiveInHierarchy());
    // The popup is closed, so the press is refused and cannot grant the 7 again.
    EXPECT_FALSE(Collect());
    // Closed without collect: granted on the close, once.
    ui->ShowPopUpReward(ResourceType::Meat, 1, grant(1), true);
    ui->ClosePopUpReward(true, true);
    // The second close finds no reward waiting, so the total goes from 12 to 13 and no further.
    ui->ClosePopUpReward(true, true);
    EXPECT_DOUBLE_EQ(Meat(), 13);
}

TEST_F(Interface, ANewGiftChestStopsTheEarlierGaugeAndCountdown) {
    ui->giftDuration = 1.0f;
    ui->ShowGift(ResourceType::Meat, 40);
    // The first chest would end at 1 s. The second opens at 0.75 s, so the check at 1.25 s falls
    // after the first one's end but halfway through the second.
    Frames(45);  // 0.75 s into the first chest
    ui->ShowGift(ResourceType::Gems, 3);
    Frames(30);  // past the end of the first chest, 0.5 s into the second
    EXPECT_TRUE(ui->GiftChest.Get()->ActiveSelf()) << "a stale gauge or countdown hid the new chest";
    // Halfway through, the gauge should be near 0.5; a leftover animation from the first chest
    // would pull it away from that.
    EXPECT_GT(ui->fillImage->FillAmount(), 0.3f);
    // 30 + 40 frames are about 1.17 s, past the second chest's own duration of 1 s.
    Frames(40);
    EXPECT_FALSE(ui->GiftChest.Get()->ActiveSelf());

    // One tap opens one ad offer; a watched video pays the chest once, as a reward to collect.
    EXPECT_EQ(ui->GiftButton->OnClick().ListenerCount(), 1u);
    // Amounts are compared with these starting values, so the test does not depend on what the
    // scene begins with.
    const double gems = m.resources->AvailableAmount(ResourceType::Gems);
    const double meat = Meat();
    ui->ReceiveGiftChest(true);
    // The repeated call must not pay again: the total rises by 3, not 6. Meat stays the same
    // because the second chest replaced the first one's reward.
    ui->ReceiveGiftChest(true);
    EXPECT_TRUE(Collect());
    EXPECT_DOUBLE_EQ(m.resources->AvailableAmount(ResourceType::Gems), gems + 3);
    EXPECT_DOUBLE_EQ(Meat(), meat);
}

TEST_F(Interface, AGiftChestWithoutDurationLeavesAnEmptyGauge) {
    ui->giftDuration = 0;
    ui->ShowGift(ResourceType::Meat, 1);
    // A duration of 0 must not reach the gauge as a quotient: 0 / 0 is not a number and would fail
    // this comparison. The chest is closed again without any frame.
    EXPECT_EQ(ui->fillImage->FillAmount(), 0.0f);
    EXPECT_FALSE(ui->GiftChest.Get()->ActiveSelf());
}

TEST_F(Interface, ClosingOneOfTwoMenusOnACanvasSwitchesTheCanvasOff) {
    SceneObject* canvas = SceneObject::Create("Canvas");
    ui->BMMenu = SceneObject::Create("BM", canvas);
    ui->MiniBotMenu = SceneObject::Create("Bots", canvas);
    // The shared canvas starts switched off, so opening a menu has to switch on its parent too.
    canvas->SetActive(false);
    ui->ActivateBMMenu(true);
    ui->ActivateMRMenu(true);
    EXPECT_TRUE(ui->MiniBotMenu.Get()->ActiveInHierarchy());
    // Closing one menu switches off the parent, which also hides the bots menu although nobody
    // closed that one.
    ui->ActivateBMMenu(false);
    EXPECT_FALSE(canvas->ActiveSelf());
    EXPECT_FALSE(ui->MiniBotMenu.Get()->ActiveInHierarchy());
}

TEST_F(Interface, AShopGrantOrAnExchangeClosesTheCurrencyPopup) {
    SceneObject* popup = SceneObject::Create("PopUpIAP", SceneObject::Create("IAPCanvas"));
    ui->PopUpIAP = popup;
    // std::ref keeps the list from copying the events: Raise must act on the very objects the
    // manager listens to. The popup is opened anew for each event because the previous one closed
    // it.
    for (engine::Event<>& raised : {std::ref(IAPManager::OnProductBought()), std::ref(IAPManager::OnProductExchange())}) {
        ui->ActivatePopUpIAP(true, PopUpIAPType::crystals);
        ASSERT_TRUE(popup->ActiveSelf());
        raised.Raise();
        EXPECT_FALSE(popup->ActiveSelf());
    }
}

TEST_F(Interface, ClipLengthsAndLinksGoToTheAnimatorAndTheBrowser) {
    // A missing animator and an unknown clip name give the same answer, -1, which cannot be
    // mistaken for a length.
    EXPECT_EQ(UIManager::GetAnimationClipLength(nullptr, "Open"), -1.0f);
    auto* animator = SceneObject::Create("Animated")->AddComponent<engine::Animator>();
    animator->clips.push_back({.name = "Open", .length = 0.75f});
    EXPECT_EQ(UIManager::GetAnimationClipLength(animator, "Open"), 0.75f);
    EXPECT_EQ(UIManager::GetAnimationClipLength(animator, "Close"), -1.0f);

    // The link is observed through the event log, where the browser service and the address must
    // both appear.
    UIManager::OpenLink("https://example.org/terms");
    Frames(1);
    const std::string log = ReadEventsLog();
    EXPECT_NE(log.find("\"service\":\"browser\""), std::string::npos);
    EXPECT_NE(log.find("https://example.org/terms"), std::string::npos);
}

}  // namespace

// The rewarded-video gate on the kit's offline ads service: a gift chest's offer through its popup in each
// outcome the service can give, the Skip-it ticket, and the answers given at once.
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/mathf.h"
#include "core/shop/iap_manager.h"
#include "tests/support/ads_scene.h"

using namespace gameplay;

namespace adstest {
namespace {

struct OutcomeCase {
    const char* name;
    engine::AdShowOutcome outcome;
    bool fill;
    bool paid;
};

void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }

class GiftOffer : public AdsScene, public ::testing::WithParamInterface<OutcomeCase> {};

// A chest's video ends as the service says: the chest becomes one reward to collect only on the reward;
// otherwise nothing is paid and the popup stays open for another try, a ticket or a close.
TEST_P(GiftOffer, PaysTheChestOnceAndOnlyOnTheReward) {
    const OutcomeCase& c = GetParam();
    BuildAds(Service(c.outcome, c.fill));
    const double gems = Held(ResourceType::Gems);
    ui->ShowGift(ResourceType::Gems, 3);
    ASSERT_TRUE(Click(ui->GiftButton));
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(popup->amountText->GetText(), "+ 3");
    EXPECT_EQ(popup->m_RVButton->Interactable(), c.fill);
    EXPECT_EQ(popup->m_RVButton->GetTransform().GetChild(0)->Owner().ActiveSelf(), c.fill);
    EXPECT_EQ(popup->m_RVButton->GetTransform().GetChild(1)->Owner().ActiveSelf(), !c.fill);

    EXPECT_EQ(Click(popup->m_RVButton), c.fill);
    Seconds(2);
    EXPECT_EQ(PopupShown(), !c.paid);
    EXPECT_EQ(RewardShown(), c.paid);
    if (c.paid) {
        EXPECT_TRUE(Click(ui->PR_CollectButton));
        // The chest is spent: a second watch of the same offer pays nothing more.
        ui->ReceiveGiftChest(true);
        EXPECT_FALSE(RewardShown());
    }
    EXPECT_DOUBLE_EQ(Held(ResourceType::Gems), gems + (c.paid ? 3 : 0));
    if (!c.paid) {
        ASSERT_TRUE(Click(popup->m_CloseButton));
        EXPECT_FALSE(PopupShown());
        EXPECT_FALSE(RewardShown());
        EXPECT_DOUBLE_EQ(Held(ResourceType::Gems), gems);
    }
}

INSTANTIATE_TEST_SUITE_P(Outcomes, GiftOffer,
                         ::testing::Values(OutcomeCase{"Reward", engine::AdShowOutcome::Rewarded, true, true},
                                           OutcomeCase{"ClosedEarly", engine::AdShowOutcome::ClosedEarly, true, false},
                                           OutcomeCase{"FailedToShow", engine::AdShowOutcome::Failed, true, false},
                                           OutcomeCase{"NoVideoAvailable", engine::AdShowOutcome::Rewarded, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class Gate : public AdsScene {};

TEST_F(Gate, AnswersAtOnceWithoutAVideoAndTrueWhenATicketValidates) {
    BuildAds();
    std::vector<bool> answers;
    ads->ShowRv(AdsType::playerUpgrade, [&](bool ok) { answers.push_back(ok); }, false);
    ads->ShowRv(AdsType::BMUpgrade, [&](bool ok) { answers.push_back(ok); }, true);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(ads->ID, "BMUpgrade");
}

TEST_F(Gate, AWatchedVideoClosesThePopupBeforeTheCallerRunsAndAnswersOnce) {
    BuildAds(Service(engine::AdShowOutcome::Rewarded));
    ui->ShowPopUpAds(AdsType::powerUpXP, nullptr);
    std::vector<bool> popupOpenAtAnswer;
    ads->ShowRv(AdsType::powerUpXP, [&](bool ok) {
        EXPECT_TRUE(ok);
        popupOpenAtAnswer.push_back(PopupShown());
    }, false);
    // A second request while the first video shows finds no video ready: false at once, nothing later.
    std::vector<bool> second;
    ads->ShowRv(AdsType::powerUpXP, [&](bool ok) { second.push_back(ok); }, false);
    EXPECT_EQ(second, std::vector<bool>{false});
    Seconds(2);
    EXPECT_EQ(popupOpenAtAnswer, std::vector<bool>{false});
    EXPECT_EQ(second, std::vector<bool>{false});
    EXPECT_EQ(ads->ID, "powerUpXP");
}

TEST_F(Gate, AMeatChestOffersAFifthOfTheShopsMeatMeasureAndGrantsWhatItShows) {
    BuildAds();
    auto* shop = SceneObject::Create("IAPManager")->AddComponent<IAPManager>();
    Frames(1);
    m.resources->AddResources(ResourceType::Skipit, 1);
    ui->ShowGift(ResourceType::Meat, 3);
    ASSERT_TRUE(Click(ui->GiftButton));
    const double meat = shop->meatGivenProgress / 5;
    ASSERT_GT(meat, 1000);  // far from the chest's own 3, so the test tells them apart
    EXPECT_EQ(popup->amountText->GetText(), "+ " + UIManager::ConvertValue(meat, "F2", "F0"));
    EXPECT_EQ(popup->ressourceIcon->Sprite(), m.resources->GetIcon(ResourceType::Meat));

    Frames(1);
    ASSERT_TRUE(Click(popup->ButtonSkipIt));
    const double held = Held(ResourceType::Meat);
    EXPECT_TRUE(Click(ui->PR_CollectButton));
    EXPECT_DOUBLE_EQ(Held(ResourceType::Meat), held + engine::mathf::RoundHalfToEven(meat));
}

TEST_F(Gate, ASkipItTicketPaysTheOfferAndIsTakenOnlyWhenHeld) {
    BuildAds();
    ui->ShowGift(ResourceType::Teeth, 2);
    ASSERT_TRUE(Click(ui->GiftButton));
    EXPECT_FALSE(popup->ButtonSkipIt->Interactable());
    // A stale press without a ticket pays nothing.
    popup->SkipIt(AdsType::chestClaws, [this](bool ok) { ui->ReceiveGiftChest(ok); }, true);
    EXPECT_FALSE(RewardShown());

    m.resources->AddResources(ResourceType::Skipit, 1);
    Frames(1);
    ASSERT_TRUE(Click(popup->ButtonSkipIt));
    EXPECT_FALSE(PopupShown());
    EXPECT_DOUBLE_EQ(Held(ResourceType::Skipit), 0);
    const double teeth = Held(ResourceType::Teeth);
    EXPECT_TRUE(Click(ui->PR_CollectButton));
    EXPECT_DOUBLE_EQ(Held(ResourceType::Teeth), teeth + 2);
}

TEST_F(Gate, ARewardStillOnScreenIsGrantedWhenTheGameQuits) {
    BuildAds();
    m.resources->AddResources(ResourceType::Skipit, 1);
    ui->ShowGift(ResourceType::Gems, 4);
    ASSERT_TRUE(Click(ui->GiftButton));
    ASSERT_TRUE(Click(popup->ButtonSkipIt));
    ASSERT_TRUE(RewardShown());
    const double gems = Held(ResourceType::Gems);
    Eng().RequestQuit();
    Frames(1);
    EXPECT_DOUBLE_EQ(Held(ResourceType::Gems), gems + 4);
}

}  // namespace
}  // namespace adstest

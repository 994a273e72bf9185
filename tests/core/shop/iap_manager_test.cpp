/*
 * Checks the shop from its offers to the wallet. Progress measures scale the bundles, taking an
 * offer pays out at once and then walks through its popups, and timed offers count down in play
 * and while the game is closed. Most tests build a shop scene, act on it and compare wallet, popup
 * and preferences; the time texts need no scene. Values in the preferences have to be stored
 * before the scene is built, since the shop starts from them. The restart tests add a time server
 * that tells how long the player was away.
 */
#include "core/shop/iap_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <thread>

#include "core/bots/mini_bot_manager.h"
#include "core/economy/coins_reward_internet.h"
#include "core/player/player_skin.h"
#include "engine/core/clock.h"
#include "engine/log/log.h"
#include "engine/net/network_system.h"
#include "tests/support/shop_scene.h"
#include "tests/support/time_server.h"

using namespace gameplay;
using engine::SceneObject;
using Type = IAP_Type;

namespace {

// Adds nothing to the scene; it gives the plain tests a suite name apart from the parameterised
// ones.
class ShopOffers : public shoptest::ShopScene {};

// Expected amounts for one farm income. The meat measure is an hour of income, 10 * 60 = 600, and
// each bundle is a fixed multiple of it: 600 * 2.86 = 1716 for the small one. Teeth are multiples
// of the other measure, 20 * 5.75 = 115, and so stay the same in each row.
struct ScalingCase {
    const char* name;
    double farmIncome;  // per minute
    double meat;        // meatGivenProgress
    double small[2];    // Meat, Teeth
    double medium[2];
    double large[2];
    double oneTimeMeat;
};

// GoogleTest finds this by argument lookup and prints the name in its messages instead of the raw
// bytes of the struct.
void PrintTo(const ScalingCase& c, std::ostream* os) { *os << c.name; }

class OfferScaling : public shoptest::ShopScene, public ::testing::WithParamInterface<ScalingCase> {};

TEST_P(OfferScaling, BundlesAndTheOneTimeOfferFollowTheProgressMeasures) {
    const ScalingCase& c = GetParam();
    BuildShop(c.farmIncome);
    EXPECT_DOUBLE_EQ(shop->meatGivenProgress, c.meat);
    // Does not depend on the farm income, so it is the same for each case.
    EXPECT_DOUBLE_EQ(shop->clawsGivenProgress, 20);
    const std::pair<Type, const double*> bundles[] = {
        {Type::smallBundle, c.small}, {Type::mediumBunlde, c.medium}, {Type::largeBunlde, c.large}};
    // The medium and large bundles get their entries here: only entries that exist are scaled.
    for (Type type : {Type::mediumBunlde, Type::largeBunlde})
        shop->GetIAPInfo(type).ressourcesToReceive = {{ResourceType::Meat, 0}, {ResourceType::Teeth, 0}};
    // Building the shop has scaled once already, but the entries added above still hold 0, so the
    // scaling has to run again. It sets amounts from the measures and does not multiply what is
    // there; otherwise they would stay 0.
    shop->CheckMeatFloor();
    for (const auto& [type, amounts] : bundles) {
        EXPECT_NEAR(shop->GetIAPInfo(type).GetAmountByCategory(ResourceType::Meat), amounts[0], 1e-9) << EnumName(type);
        EXPECT_NEAR(shop->GetIAPInfo(type).GetAmountByCategory(ResourceType::Teeth), amounts[1], 1e-9) << EnumName(type);
    }
    // 0.625 of the meat measure: 600 gives 375.
    EXPECT_NEAR(shop->GetIAPInfo(Type::oneTimeOffer).GetAmountByCategory(ResourceType::Meat), c.oneTimeMeat, 1e-9);
    // Offers that hold no scaled currency keep their contents.
    EXPECT_EQ(shop->GetIAPInfo(Type::gemsPack100).GetAmountByCategory(ResourceType::Gems), 100);
    // An offer without an entry for a currency reports 0 for it, so this also shows that scaling
    // adds no entry.
    EXPECT_EQ(shop->GetIAPInfo(Type::gemsPack100).GetAmountByCategory(ResourceType::Meat), 0);
}

// The second and third rows differ by a factor of 100 in income and in each meat amount, which
// shows there is no cap or offset in between. The first row shows that no income gives no meat,
// while teeth are still offered.
INSTANTIATE_TEST_SUITE_P(
    Progress, OfferScaling,
    ::testing::Values(ScalingCase{"NoFarmIncome", 0, 0, {0, 115}, {0, 220}, {0, 500}, 0},
                      ScalingCase{"TenAMinute", 10, 600, {1716, 115}, {3288, 220}, {7476, 500}, 375},
                      ScalingCase{"AThousandAMinute", 1000, 60000, {171600, 115}, {328800, 220}, {747600, 500}, 37500}),
    [](const ::testing::TestParamInfo<ScalingCase>& info) { return std::string(info.param.name); });

TEST_F(ShopOffers, ThePlayerUpgradePricesCountTowardsMeat) {
    BuildShop(10);
    // With the pointer empty, GetPlayerData supplies the shipped upgrades, which makes their total
    // price count in the next calculation.
    managers.game->playerData = nullptr;  // the shipped upgrades, whose prices are above 0
    shop->CheckMeatFloor();
    const double prices = managers.game->GetPlayerData()->GetTotalPropertyPrice();
    EXPECT_GT(prices, 0);
    // 600 is the hour of farm income at 10 a minute; the prices are added on top.
    EXPECT_DOUBLE_EQ(shop->meatGivenProgress, 600 + prices);
}

TEST_F(ShopOffers, FromPlayerLevelTwoTheBlackMarketPricesCountTowardsTeeth) {
    BuildShop();
    managers.game->bmData = nullptr;  // the shipped black market, whose prices are above 0
    shop->CheckMeatFloor();
    // The prices are already there but do not count at the starting level, so the measure is still
    // its base of 20.
    EXPECT_EQ(shop->clawsGivenProgress, 20);
    managers.game->GetGameData()->SetCurrentLevel(2);
    shop->CheckMeatFloor();
    EXPECT_DOUBLE_EQ(shop->clawsGivenProgress, 20 + managers.game->GetBMData()->GetTotalPropertyPrice());
    EXPECT_GT(shop->clawsGivenProgress, 20);
}

TEST_F(ShopOffers, TakingAnOfferGrantsItAtOnceThenShowsOnePopupPerEntry) {
    BuildShop();
    int bought = 0;
    auto subscription = IAPManager::OnProductBought().Subscribe([&] { ++bought; });
    // Compared as differences below, so the test does not depend on what the wallet holds at the
    // start.
    const double meat = Wallet(ResourceType::Meat), teeth = Wallet(ResourceType::Teeth), gems = Wallet(ResourceType::Gems);
    shop->ReceiveReward(Type::smallBundle);
    // Granted before any popup is collected.
    EXPECT_EQ(Wallet(ResourceType::Meat) - meat, 1716);
    EXPECT_EQ(Wallet(ResourceType::Teeth) - teeth, 115);
    EXPECT_EQ(Wallet(ResourceType::Gems) - gems, 5);
    // The popups follow the order of the offer's entries: meat, teeth, gems. Amounts from a
    // thousand on are shortened, so 1716 reads 1.72K, while the wallet gets the exact number.
    for (const char* shown : {"+1.72K", "+115", "+5"}) {
        ASSERT_TRUE(RewardShown());
        EXPECT_EQ(RewardText(), shown);
        // Still 0 at each popup: the bought event waits until the last one has been collected, and
        // then comes once.
        EXPECT_EQ(bought, 0);
        ASSERT_TRUE(Collect());
    }
    EXPECT_EQ(bought, 1);
    EXPECT_FALSE(RewardShown());
    EXPECT_EQ(Wallet(ResourceType::Meat) - meat, 1716);  // collecting adds nothing more
}

TEST_F(ShopOffers, AClosedPopupChainKeepsWhatWasTaken) {
    BuildShop();
    const double gems = Wallet(ResourceType::Gems), meat = Wallet(ResourceType::Meat);
    shop->ReceiveReward(Type::starterPack);
    // One close per popup. Closing skips the collecting, which must cost the player nothing
    // because the amounts were paid before the first popup opened.
    ui->ClosePopUpReward(true, true);
    ui->ClosePopUpReward(true, true);
    EXPECT_FALSE(RewardShown());
    EXPECT_EQ(Wallet(ResourceType::Gems) - gems, 200);
    EXPECT_EQ(Wallet(ResourceType::Meat) - meat, 2000);
}

TEST_F(ShopOffers, PacksGiveTheirBotsAndThePremiumOfferItsSkin) {
    PlayerSkin* skins = nullptr;
    MiniBotManager* bots = nullptr;
    BuildShop(10, [&] {
        bots = SceneObject::Create("MiniBots")->AddComponent<MiniBotManager>();
        skins = SceneObject::Create("Spider")->AddComponent<PlayerSkin>();
        // Four skins with the indices 0 to 3, because the premium offer unlocks and wears number
        // 3.
        skins->skins.resize(4);
        for (int i = 0; i < 4; ++i) skins->skins[static_cast<std::size_t>(i)].skinIndex = i;
        SceneObject* pack = SceneObject::Create("PopUpIAP_Pack", SceneObject::Create("PackCanvas"));
        ui->PopUpIAP_Pack = pack;
    });
    shop->ReceiveReward(Type::starterPack);
    EXPECT_EQ(bots->GrantedCatchers(), MiniBotManager::PackBots(Type::starterPack));
    // The starter pack brings bots but leaves the skin alone.
    EXPECT_EQ(Prefs().GetInt("currentSkin"), 0);

    // The pack's popup is opened first, so that its being closed below is the work of taking the
    // offer.
    ui->ShowPopUpIAP_Pack(Type::premiumOffer, [] {});
    shop->ReceiveReward(Type::premiumOffer);
    EXPECT_FALSE(ui->PopUpIAP_Pack.Get()->ActiveSelf());
    // Bots add up over packs; the second pack does not replace those of the first.
    EXPECT_EQ(bots->GrantedCatchers(),
              MiniBotManager::PackBots(Type::starterPack) + MiniBotManager::PackBots(Type::premiumOffer));
    EXPECT_EQ(Prefs().GetInt("SpiderUnlocked3"), 1);
    EXPECT_EQ(skins->currentSkin, 3);

    shop->ReceiveReward(Type::gemsPack100);
    EXPECT_EQ(bots->GrantedCatchers(),
              MiniBotManager::PackBots(Type::starterPack) + MiniBotManager::PackBots(Type::premiumOffer));
}

TEST_F(ShopOffers, TakingATimedPackHidesItsEntryAndItsCountdownGoesOn) {
    SceneObject* entry = nullptr;
    BuildShop(10, [&] {
        entry = SceneObject::Create("StarterEntry");
        shop->GetIAPInfo(Type::starterPack).PackOffer = entry;
    });
    EXPECT_TRUE(entry->ActiveSelf());
    // The full hour of a pack whose time was not stored before.
    EXPECT_NEAR(shop->GetIAPInfo(Type::starterPack).packTimeLeft, 3600, 0.1);
    const double gems = Wallet(ResourceType::Gems);
    Play(60);
    shop->ReceiveReward(Type::starterPack);
    EXPECT_FALSE(entry->ActiveSelf());
    Play(60);
    // 3600 less two minutes of play, one before and one after the purchase: hiding the entry does
    // not stop the countdown.
    EXPECT_NEAR(Prefs().GetFloat("starterPackTimeLeft"), 3480, 0.1);
    // Still on offer: it can be taken again.
    shop->ReceiveReward(Type::starterPack);
    // Twice the 200 gems of the pack.
    EXPECT_EQ(Wallet(ResourceType::Gems) - gems, 400);
}

TEST_F(ShopOffers, ATimedPackThatRunsOutInPlayIsHiddenAndStartsOverAtTheNextAdjustment) {
    SceneObject* entry = nullptr;
    // Stored before the scene is built, so the pack starts with 2 s left instead of its full hour.
    Prefs().SetFloat("starterPackTimeLeft", 2);
    BuildShop(10, [&] {
        entry = SceneObject::Create("StarterEntry");
        shop->GetIAPInfo(Type::starterPack).PackOffer = entry;
    });
    Play(3);
    // Expiry is a marker value of its own, not merely a countdown at 0, and the text shows it as
    // zeros.
    EXPECT_EQ(shop->GetIAPInfo(Type::starterPack).packTimeLeft, IAP_INFO::kExpired);
    EXPECT_FALSE(entry->ActiveSelf());
    EXPECT_EQ(shop->GetFormattedTimeLeft(Type::starterPack), "00:00:00");
    // No time away, so the adjustment has nothing to subtract, and the new hour comes from the
    // expired marker alone.
    Prefs().SetFloat("TimeSincePaused", 0);
    shop->RemoveTime();
    EXPECT_EQ(shop->GetIAPInfo(Type::starterPack).packTimeLeft, 3600);
    EXPECT_TRUE(entry->ActiveSelf());
}

TEST_F(ShopOffers, AFocusChangeNeverGivesTheOneTimeOfferItsPlayedTimeBack) {
    BuildShop(10, [&] { shop->OneTimeOffer = SceneObject::Create("OneTimeOffer"); });
    ASSERT_TRUE(shop->oneTimeOfferActive);
    EXPECT_EQ(Prefs().GetInt("firstTimeOffer"), 1);
    Play(100);
    Prefs().SetFloat("TimeSincePaused", 0);
    shop->RemoveTime();
    // The offer starts at 7200 s, and the 100 s played stay subtracted although the time away is
    // 0.
    EXPECT_NEAR(shop->oneTimeOffer_TimeLeft, 7100, 0.1);
    Prefs().SetFloat("TimeSincePaused", 50);
    shop->RemoveTime();
    // 7100 - 50: the adjustment works from the running value, not from the one the offer started
    // with.
    EXPECT_NEAR(shop->oneTimeOffer_TimeLeft, 7050, 0.1);
    EXPECT_NEAR(Prefs().GetFloat("oneTimeOffer_TimeLeft"), 7050, 0.1);
}

struct DailyCase {
    const char* name;
    const char* stored;  // "LastLoginDate"; empty: missing
    int nowDay;          // December 2026, 20:00 local
    bool restarts;
};

void PrintTo(const DailyCase& c, std::ostream* os) { *os << c.name; }

class DailyOffer : public shoptest::ShopScene, public ::testing::WithParamInterface<DailyCase> {};

TEST_P(DailyOffer, RestartsOnTheFirstCalculationOfANewLocalDay) {
    const DailyCase& c = GetParam();
    // The cast to a reference throws if the engine runs on another kind of clock, so the test
    // cannot go on with a clock it does not control.
    auto& clock = dynamic_cast<engine::ManualClock&>(Eng().GetClock());
    clock.SetUtcOffset(3600);
    const engine::DateTime now(2026, 12, c.nowDay, 20, 0, 0);
    // now is local time and the clock takes UTC, so the hour of offset is taken off: 20:00 local
    // is 19:00 UTC. The clock has to be right before the shop is built, because the date
    // comparison depends on it.
    clock.SetUnixMillis(now.ToUnixMilliseconds() - 3600 * 1000);
    // An empty string leaves the key missing, which is a different case from a stored text that
    // cannot be read.
    if (*c.stored) Prefs().SetString("LastLoginDate", c.stored);
    // A short remainder far below the hour a restart gives at least, so the two outcomes cannot be
    // confused.
    Prefs().SetFloat("oneTimeOffer_TimeLeft", 100);
    BuildShop(10, [&] { shop->OneTimeOffer = SceneObject::Create("OneTimeOffer"); });
    shop->DailyOneTimeOffer();
    if (!c.restarts) {
        EXPECT_NEAR(shop->oneTimeOffer_TimeLeft, 100, 1);
        EXPECT_EQ(Prefs().GetString("LastLoginDate"), c.stored);
        return;
    }
    // A new day's offer lasts from one hour up to, but not including, three, so a range is checked
    // and not one value.
    EXPECT_GE(shop->oneTimeOffer_TimeLeft, 3600);
    EXPECT_LT(shop->oneTimeOffer_TimeLeft, 10800);
    // The stored date is the local one. In UTC it would read 19:00:00.
    EXPECT_EQ(Prefs().GetString("LastLoginDate"), "2026-12-" + std::to_string(c.nowDay) + "T20:00:00");
    // Once a day.
    const float left = shop->oneTimeOffer_TimeLeft;
    // The call before stored today's date, so this one finds the same day and must not hand out a
    // new time.
    shop->DailyOneTimeOffer();
    EXPECT_EQ(shop->oneTimeOffer_TimeLeft, left);
}

INSTANTIATE_TEST_SUITE_P(
    Days, DailyOffer,
    ::testing::Values(DailyCase{"SameDayEarlier", "2026-12-15T08:30:00", 15, false},
                      DailyCase{"NextDay", "2026-12-15T23:59:59", 16, true},
                      // Read as written: the 12th of May, never the 5th of December.
                      DailyCase{"MonthAndDayAreNeverSwapped", "2026-05-12T10:00:00", 12, true},
                      DailyCase{"NoDateYet", "", 15, true},
                      DailyCase{"AnUnreadableDateCountsAsLongAgo", "12/15/2026 08:30:00", 15, true}),
    [](const ::testing::TestParamInfo<DailyCase>& info) { return std::string(info.param.name); });

struct TimeCase {
    const char* name;
    float seconds;
    const char* text;
};

void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.name; }

// FormatTime is static, so no shop scene is needed.
class OfferTimeText : public ::testing::TestWithParam<TimeCase> {};

TEST_P(OfferTimeText, ShowsDaysAndHoursFromADayOnElseAClock) {
    EXPECT_EQ(IAPManager::FormatTime(GetParam().seconds), GetParam().text);
}

// 90061 is 86400 + 3600 + 60 + 1; from a day on the minutes and seconds are dropped, giving
// 1D.01H. Below that, 3725 is 3600 + 120 + 5 and reads 01:02:05. Exactly 86400 already takes the
// day form.
INSTANTIATE_TEST_SUITE_P(Times, OfferTimeText,
                         ::testing::Values(TimeCase{"OneDayOneHourOneMinute", 90061, "1D.01H."},
                                           TimeCase{"JustADay", 86400, "1D.00H."},
                                           TimeCase{"AnHourTwoMinutesFive", 3725, "01:02:05"},
                                           TimeCase{"FractionsAreCutOff", 59.9f, "00:00:59"}),
                         [](const ::testing::TestParamInfo<TimeCase>& info) { return std::string(info.param.name); });

// The countdowns over a restart, with the time away measured by the web time service.
class OfferCountdownsAcrossARestart : public shoptest::ShopScene {
protected:
    OfferCountdownsAcrossARestart() {
        // Set before any scene is built, so the first exchange already goes to the test's own
        // server. server_ is a member and therefore running when this body starts.
        Eng().AddSystem(std::make_unique<engine::NetworkSystem>()).SetTimeServiceUrl(server_.BaseUrl());
    }

    // A launch after the game was closed at the stored reference point for `awaySeconds`.
    void LaunchAfter(int awaySeconds) {
        testsupport::SeedTimeReference(Prefs(), "01/12/2026-10:00:00", "15/12/2026-10:00:00", 0);
        // Counted from the second stored date, 10:00 on the 15th. Server and device clock are both
        // given the result, so the two agree on the time away.
        const auto back = engine::DateTime(2026, 12, 15, 10, 0, 0).AddSeconds(awaySeconds);
        server_.Answer(back.Format(CoinsRewardInternet::kDateFormat));
        testsupport::SetDeviceClock(Eng(), back.Format(CoinsRewardInternet::kDateFormat));
        // Restarts the preferences as a launch would: what the tests stored beforehand has to come
        // back from storage.
        ReopenPreferences();
        BuildShop(10, [&] {
            SceneObject::Create("OfflineTime")->AddComponent<CoinsRewardInternet>()->requestTimeoutSeconds = 2;
            shop->OneTimeOffer = SceneObject::Create("OneTimeOffer");
        });
        // The answer arrives in real time over a socket, so the loop sleeps between frames, for 4
        // s or more at worst, beyond the request timeout of 2 s. The frames last 0 s of game time,
        // which keeps the countdowns still while it waits.
        for (int i = 0; i < 4000 && CoinsRewardInternet::InstanceOrNull()->IsExchanging(); ++i) {
            Frames(1, 0.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A fatal assertion leaves only this helper; the calling test goes on to its own checks.
        ASSERT_FALSE(CoinsRewardInternet::InstanceOrNull()->IsExchanging());
    }

    testsupport::TimeServer server_;
};

TEST_F(OfferCountdownsAcrossARestart, TheTimeAwayIsTakenFromEveryCountdown) {
    Prefs().SetFloat("starterPackTimeLeft", 1800);
    Prefs().SetFloat("oneTimeOffer_TimeLeft", 5000);
    Prefs().SetInt("firstTimeOffer", 1);
    // The same day as the return, so the daily restart stays out of it and the 5000 s are really
    // counted down.
    Prefs().SetString("LastLoginDate", "2026-12-15T09:00:00");
    auto& clock = dynamic_cast<engine::ManualClock&>(Eng().GetClock());
    clock.SetUtcOffset(0);
    // Ten past ten is the reference time plus the 600 s away.
    clock.SetUnixMillis(engine::DateTime(2026, 12, 15, 10, 10, 0).ToUnixMilliseconds());
    LaunchAfter(600);
    EXPECT_NEAR(Prefs().GetFloat("TimeSincePaused"), 600, 0.1);
    // 1800 - 600 = 1200, both in the running shop and in the preferences. The one-time offer goes
    // from 5000 to 4400 in the same way.
    EXPECT_NEAR(shop->GetIAPInfo(Type::starterPack).packTimeLeft, 1200, 0.1);
    EXPECT_NEAR(Prefs().GetFloat("starterPackTimeLeft"), 1200, 0.1);
    EXPECT_NEAR(shop->oneTimeOffer_TimeLeft, 4400, 0.1);
}

TEST_F(OfferCountdownsAcrossARestart, APackThatEndedWhileAwayStartsOverAtItsFullTime) {
    Prefs().SetFloat("starterPackTimeLeft", 30);
    Prefs().SetFloat("oneTimeOffer_TimeLeft", 1000);
    Prefs().SetInt("firstTimeOffer", 1);
    LaunchAfter(3600);
    // 30 - 3600 would be far below 0. The surplus is not carried into the new round: the pack gets
    // its whole hour, and that is stored too.
    EXPECT_EQ(shop->GetIAPInfo(Type::starterPack).packTimeLeft, 3600);
    EXPECT_EQ(Prefs().GetFloat("starterPackTimeLeft"), 3600);
    // The one-time offer ran out while away; the new day's offer (the clock's date is later) replaced it.
    EXPECT_GE(shop->oneTimeOffer_TimeLeft, 3600);
}

}  // namespace

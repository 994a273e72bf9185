// Paid impressions from an ads stand-in through the kit: the impression value, the attribution module's
// revenue records and ad counts, the social module's aggregated purchases, the two threshold trackers, and the
// purchase reports.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/services/ads_service.h"
#include "engine/services/attribution_service.h"
#include "engine/services/social_service.h"
#include "engine/services/store_service.h"
#include "engine/storage/files.h"
#include "kit/lm_ltv_thresholds.h"
#include "kit/lm_mediation_impressions.h"
#include "kit/lm_mediation_ltv_tracker.h"
#include "kit/lm_mmp.h"
#include "kit/lm_settings_store.h"
#include "tests/kit/kit_fixture.h"

using namespace kit;
using testing::ElementsAre;

namespace {

// Reports the impressions the test fires, as a mediation service would (from its own thread).
class ImpressionAds final : public engine::AdsService {
public:
    // Answers at once, inside the call, so start-up does not wait for the ads service.
    void Initialize(std::string_view, bool, std::function<void(bool)> done) override { done(true); }
    void SetUserConsent(bool) override {}
    void Load(engine::AdFormat, std::string_view, std::function<void(bool)>) override {}
    // Neither this nor Load calls back: no ad is loaded or shown, and impressions come from Fire
    // alone.
    void Show(engine::AdFormat, std::string_view, std::string_view, std::function<void(engine::AdShowOutcome)>) override {}
    void SetImpressionListener(std::function<void(const engine::AdImpression&)> listener) override { listener_ = std::move(listener); }
    // Calls the listener directly within the test's own call, and does nothing before one is set.
    // The unit is made from the format's name, so a banner reports "unit-banner".
    void Fire(engine::AdFormat format, double revenue) {
        if (listener_) listener_({format, "unit-" + std::string(engine::AdFormatName(format)), "netA", "", "Chest", "", revenue, "exact"});
    }

private:
    std::function<void(const engine::AdImpression&)> listener_;
};

// Records what the kit sends. Both purchase calls land in one list, the plain one with empty
// fields, so a count covers either route.
struct Social final : public engine::SocialService {
    std::vector<std::string> appEvents;
    std::vector<std::pair<double, engine::AnalyticsFields>> purchases;
    void Initialize(std::string_view, std::string_view, std::function<void(bool)> done) override { done(true); }
    void LogAppEvent(std::string_view name, const engine::AnalyticsFields&) override { appEvents.emplace_back(name); }
    void LogPurchase(double amount, std::string_view) override { purchases.push_back({amount, {}}); }
    void LogPurchaseWith(double amount, std::string_view, const engine::AnalyticsFields& p) override { purchases.push_back({amount, p}); }
};

// Collects tokens and revenue records. events gets the token of either tracking call, while
// fullEvents holds just those sent as a full event. The plain ad revenue call is dropped, so
// revenue counts records only.
struct Attribution final : public engine::AttributionService {
    std::vector<std::string> events;
    std::vector<engine::AttributionEvent> fullEvents;
    std::vector<engine::AttributionAdRevenue> revenue;
    void Start(std::string_view, bool) override {}
    void TrackEvent(std::string_view token) override { events.emplace_back(token); }
    void TrackAdRevenue(std::string_view, double, std::string_view) override {}
    void TrackEventWith(const engine::AttributionEvent& e) override {
        events.push_back(e.token);
        fullEvents.push_back(e);
    }
    void TrackAdRevenueRecord(const engine::AttributionAdRevenue& r) override { revenue.push_back(r); }
    std::string Adid() const override { return "adid-1"; }
    void SetListeners(std::function<void(const engine::AttributionData&)> changed,
                      std::function<void(const std::string&)> deepLink) override {
        // Kept so that a test can play the service and push an attribution or a link into the kit.
        attributionChanged = std::move(changed);
        deferredDeepLink = std::move(deepLink);
    }
    std::function<void(const engine::AttributionData&)> attributionChanged;
    std::function<void(const std::string&)> deferredDeepLink;
};

// Holds the kit's purchase listener; calling it stands for a purchase reported by the store.
struct Store final : public engine::StoreService {
    std::function<void(const engine::StorePurchase&)> listener;
    void Initialize(std::function<void(bool)> done) override { done(true); }
    void SetPurchaseListener(std::function<void(const engine::StorePurchase&)> l) override { listener = std::move(l); }
};

// Puts recording services under the kit. A test sets preferences, remote values and deployment
// first, then calls Start, fires impressions and reads what each service was sent.
class ValueTrackers : public kittest::KitFixture {
protected:
    // The services are installed before any test calls BuildKit, so the kit finds them when it
    // starts.
    ValueTrackers() {
        ads_ = Install<engine::AdsService>(std::make_unique<ImpressionAds>());
        social_ = Install<engine::SocialService>(std::make_unique<Social>());
        attribution_ = Install<engine::AttributionService>(std::make_unique<Attribution>());
        store_ = Install<engine::StoreService>(std::make_unique<Store>());
    }
    template <typename Port, typename T>
    T* Install(std::unique_ptr<T> service) {
        // The pointer is taken before the move, as the unique_ptr is empty afterwards. The service
        // is registered under its interface and owned by the engine, while the test keeps the
        // concrete type to read its records.
        T* raw = service.get();
        Eng().Services().Install<Port>(std::move(service));
        return raw;
    }
    void Remote(const std::string& json) {
        engine::FileStore(engine::DataFolder(DataPath())).WriteTextAtomic("remote_config.json", json);
    }
    void Deploy(engine::Json extra) {
        engine::Json d = ConfiguredDeployment();
        // A merge patch joins objects key by key but replaces arrays whole, so extra needs to name
        // only the settings that differ from the configured ones.
        d.merge_patch(extra);
        LMSettingsStore::Current().SetDeployment(d);
    }
    void Start() {
        BuildKit();
        // Reaching 60 frames counts as a failed start.
        ASSERT_LT(FramesUntilInitialized(), 60);
    }
    void Impression(engine::AdFormat format, double revenue) {
        ads_->Fire(format, revenue);
        // Gives the kit a frame to take up the impression before the test looks at the results.
        Frames(1);
    }
    // Leaves out the zero threshold event that a first launch sends. The check for an empty list
    // keeps the start of the range from passing its end.
    std::vector<std::string> AppEventsAfterTheFirst() {
        return {social_->appEvents.begin() + (social_->appEvents.empty() ? 0 : 1), social_->appEvents.end()};
    }

    ImpressionAds* ads_;
    Social* social_;
    Attribution* attribution_;
    Store* store_;
};

TEST(ThresholdNames, ThresholdsReadAsSocialEventNames) {
    // The point becomes an underscore and the float's rounding error does not show; 10.0 below
    // keeps one decimal place even when it is zero.
    EXPECT_EQ(LMLtvThresholds::SocialEventName(0.01f), "ad_revenue_0_01_usd");
    EXPECT_EQ(LMLtvThresholds::SocialEventName(1.5f), "ad_revenue_1_5_usd");
    EXPECT_EQ(LMLtvThresholds::SocialEventName(10.0f), "ad_revenue_10_0_usd");
    EXPECT_EQ(LMLtvThresholds::SocialEventName(0.0f), "ad_revenue_0_0_usd");
}

TEST_F(ValueTrackers, ASocialThresholdFiresOnceWhenTheImpressionValueCrossesIt) {
    // Stored before Start as the value of earlier runs. The first impression brings it to 0.013
    // and crosses 0.01; the second brings it to 0.014 and crosses nothing, so one event is
    // expected.
    Prefs().SetString(LMMediationLtvTracker::PP_LTV_AD_IMPRESSION, "0.008");
    Start();
    ASSERT_FALSE(social_->appEvents.empty());
    EXPECT_EQ(social_->appEvents.front(), "ad_revenue_0_0_usd");  // the first launch's zero threshold
    Impression(engine::AdFormat::Rewarded, 0.005);
    Impression(engine::AdFormat::Interstitial, 0.001);
    EXPECT_THAT(AppEventsAfterTheFirst(), ElementsAre("ad_revenue_0_01_usd"));
    // The tolerance is tighter than a float can hold near 0.014, so the sum has to be kept as a
    // double.
    EXPECT_NEAR(LMMediationLtvTracker::GetImpressionLtvValue(), 0.014, 1e-12);
    EXPECT_EQ(LMMediationImpressionCounter::GetTotalCount(LMAdType::Rewarded), 1);
    EXPECT_EQ(LMMediationImpressionCounter::GetTotalCount(LMAdType::Interstitial), 1);
}

TEST_F(ValueTrackers, OneImpressionCanCrossSeveralThresholdsInTheirOrder) {
    Start();
    // From 0 to 0.12 passes six thresholds in a single step, and each must send its own event,
    // lowest first.
    Impression(engine::AdFormat::Banner, 0.12);
    EXPECT_THAT(AppEventsAfterTheFirst(), ElementsAre("ad_revenue_0_01_usd", "ad_revenue_0_03_usd", "ad_revenue_0_05_usd",
                                                      "ad_revenue_0_07_usd", "ad_revenue_0_09_usd", "ad_revenue_0_1_usd"));
}

TEST_F(ValueTrackers, SocialPurchasesWaitForTheMinimumAndCarryTheExcess) {
    Start();
    Impression(engine::AdFormat::Rewarded, 0.004);
    Impression(engine::AdFormat::Rewarded, 0.004);
    EXPECT_TRUE(social_->purchases.empty());
    // The first two impressions add up to 0.008, below the minimum of 0.01. This one makes 0.012,
    // so 0.01 is sent as a purchase and 0.002 stays stored for the next.
    Impression(engine::AdFormat::Rewarded, 0.004);
    ASSERT_EQ(social_->purchases.size(), 1u);
    EXPECT_NEAR(social_->purchases[0].first, 0.01, 1e-12);
    EXPECT_EQ(std::get<std::string>(social_->purchases[0].second.at("adRevenueNetwork")), "netA");
    EXPECT_EQ(std::get<std::string>(social_->purchases[0].second.at("adRevenuePlacement")), "Chest");
    EXPECT_NEAR(std::stod(Prefs().GetString("FBStoredRevenue")), 0.002, 1e-9);
}

TEST_F(ValueTrackers, RemoteValuesAtOrBelowZeroFallBackToTheirDefaults) {
    Remote(R"({"FBRevenueMinValue": 0, "FBRevenueEventFrequency": 0, "RevenueEventFrequency": -2})");
    Start();
    Impression(engine::AdFormat::Rewarded, 0.004);
    // With the minimum taken as 0, the 0.004 would have been sent straight away.
    EXPECT_TRUE(social_->purchases.empty());  // the minimum stays 0.01
    // The frequency of -2 becomes 1, so a single impression already completes a group: its own
    // record comes first and the aggregated one after it.
    ASSERT_EQ(attribution_->revenue.size(), 2u);  // a frequency of 1: simple and aggregated
    EXPECT_EQ(attribution_->revenue[1].source, "applovin_max_sdk_aggregated");
}

TEST_F(ValueTrackers, AttributionRevenueIsSentPerImpressionAndAggregatedAtTheRemoteFrequency) {
    Remote(R"({"RevenueEventFrequency": 3, "RevenueAmountMultiplier": 2, "RevenueAmountIncrementer": 100000})");
    Start();
    for (double r : {0.01, 0.02, 0.03}) Impression(engine::AdFormat::Interstitial, r);
    // Three records for the three impressions and one for the group they complete.
    ASSERT_EQ(attribution_->revenue.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(attribution_->revenue[i].source, "applovin_max_sdk");
        EXPECT_EQ(attribution_->revenue[i].network, "netA");
    }
    const auto& aggregated = attribution_->revenue[3];
    EXPECT_EQ(aggregated.source, "applovin_max_sdk_aggregated");
    // The three revenues add up to 0.06, the multiplier doubles that to 0.12, and the incrementer
    // of 100000 adds 1, giving 1.12.
    EXPECT_NEAR(aggregated.revenue, 2 * 0.06 + 1, 1e-12);
    EXPECT_EQ(aggregated.network, "aggregated");
    EXPECT_EQ(aggregated.unit, "aggregated");
    EXPECT_EQ(aggregated.placement, "aggregated");
}

TEST_F(ValueTrackers, AttributionThresholdsSendTheirTokensOnlyWhileSwitchedOnAndTheZeroMarkerIsStoredAnyway) {
    Start();
    // The marker for the zero threshold is written although no remote value switches the tokens
    // on.
    EXPECT_TRUE(Prefs().HasKey("lm_adjust_impression_event0"));
    Impression(engine::AdFormat::AppOpen, 0.15);
    // The same 0.15 does send this token in the next test, where the switch is on.
    EXPECT_THAT(attribution_->events, testing::Not(testing::Contains("ltv1")));
}

TEST_F(ValueTrackers, AttributionThresholdsSwitchedOnSendTheZeroOnceAndEachCrossing) {
    Remote(R"({"Adjust_LTV_Threshold": 1})");
    Start();
    Impression(engine::AdFormat::AppOpen, 0.15);
    // Brings the value to 0.16, which crosses no further threshold, so the first crossing must not
    // be sent again.
    Impression(engine::AdFormat::AppOpen, 0.01);
    std::vector<std::string> ltv;
    // Other tokens are recorded in the same list, so only those starting with ltv are compared.
    for (const std::string& e : attribution_->events)
        if (e.rfind("ltv", 0) == 0) ltv.push_back(e);
    EXPECT_THAT(ltv, ElementsAre("ltv0", "ltv1"));
}

TEST_F(ValueTrackers, AnImpressionWithoutAKnownRevenueAddsNoValue) {
    Start();
    // A negative revenue means that the amount is unknown: the impression is still counted, but
    // nothing is added to the value.
    Impression(engine::AdFormat::Rewarded, -1);
    EXPECT_EQ(LMMediationLtvTracker::GetImpressionLtvValue(), 0);
    // The default is "0" as well, so this holds whether the key was left unwritten or was written
    // as zero.
    EXPECT_EQ(Prefs().GetString("lm_ltv", "0"), "0");
    EXPECT_EQ(AppEventsAfterTheFirst().size(), 0u);
    EXPECT_EQ(LMMediationImpressionCounter::GetTotalCount(LMAdType::Rewarded), 1);
}

TEST_F(ValueTrackers, TheFifthRewardedImpressionSendsItsOwnTokenAndTheTriggersAndRetentionIsReportedOnce) {
    Deploy({{"LMAdjustSettings",
             {{"AdjustEventRewardedID", "rv"},
              {"RvEventTriggers", {{{"Impressions", 5}, {"AdjustToken", "rv5"}}}},
              {"RetentionEventTriggers", {{{"DayNumber", 0}, {"AdjustToken", "day0"}}}}}}});
    Start();
    // The default of -1 tells a stored 0 from a key that is missing; the same goes for the two
    // counters below.
    EXPECT_EQ(Prefs().GetInt("AdjustTokenRet0", -1), 0);
    EXPECT_EQ(Prefs().GetInt("nbRV", -1), 0);
    EXPECT_EQ(Prefs().GetInt("nbInterstitial", -1), 0);
    // The first launch is day 0, so its retention token is sent during Start, before any
    // impression.
    EXPECT_EQ(std::count(attribution_->events.begin(), attribution_->events.end(), "day0"), 1);
    // Each of the five sends "rv", and the last also reaches the trigger set at 5 and sends "rv5"
    // once.
    for (int i = 0; i < 5; ++i) Impression(engine::AdFormat::Rewarded, 0.001);
    EXPECT_EQ(std::count(attribution_->events.begin(), attribution_->events.end(), "rv"), 5);
    EXPECT_EQ(std::count(attribution_->events.begin(), attribution_->events.end(), "rv5"), 1);
    EXPECT_EQ(Prefs().GetInt("nbRV"), 5);
}

TEST_F(ValueTrackers, APurchaseIsReportedOncePerProductAndRunWithItsRevenueWhenAsked) {
    Remote(R"({"TrackAdjustPurchaseWithRevenue": 1})");
    Deploy({{"LMAdjustPurchaseTrackerSettings", {{"ProductBindings", {{{"Product", "gems_small"}, {"AdjustToken", "buy1"}}}}}}});
    engine::LogCapture capture;
    Start();
    ASSERT_TRUE(store_->listener);
    store_->listener({"gems_small", 1.99, "EUR", "t1"});
    // Differs from the first purchase only in its last field, yet is not reported, because one
    // report is made per product in a run.
    store_->listener({"gems_small", 1.99, "EUR", "t2"});
    // This product has no entry in the bindings, so there is no token to send and only a log
    // message is left.
    store_->listener({"no_binding", 4.99, "EUR", "t3"});
    ASSERT_EQ(std::count(attribution_->events.begin(), attribution_->events.end(), "buy1"), 1);
    const auto bought = std::find_if(attribution_->fullEvents.begin(), attribution_->fullEvents.end(),
                                     [](const auto& e) { return e.token == "buy1"; });
    // The revenue is present because the remote value TrackAdjustPurchaseWithRevenue is 1.
    EXPECT_EQ(bought->revenue, std::optional<double>(1.99));
    EXPECT_EQ(bought->currency, "EUR");
    EXPECT_EQ(bought->productId, "gems_small");
    const auto messages = capture->Messages();
    auto logged = [&](const std::string& part) {
        return std::any_of(messages.begin(), messages.end(), [&](const std::string& m) { return m.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(logged("PurchaseSucceededEvent not tracked : already tracked for product gems_small"));
    EXPECT_TRUE(logged("PurchaseSucceededEvent not tracked : token is missing for product no_binding"));
    Frames(2);
    const std::string log = engine::FileStore(engine::DataFolder(DataPath())).ReadText("events.jsonl").value_or("");
    EXPECT_NE(log.find(R"("id":"ProductPurchased:gems_small")"), std::string::npos);
}

TEST_F(ValueTrackers, TheAttributionAndDeepLinksOfTheServiceReachTheirListeners) {
    Start();
    std::vector<std::string> networks, links;
    engine::Subscription a = LMMMP::Callbacks().OnAttributionChanged.Subscribe(
        [&](const LMAttributionInfo& info) { networks.push_back(info.network + "/" + info.campaign); });
    engine::Subscription d = LMMMP::Callbacks().OnDeferredDeepLink.Subscribe([&](const std::string& l) { links.push_back(l); });
    // Both listeners must have been set during Start; calling an empty std::function would throw.
    ASSERT_TRUE(attribution_->attributionChanged && attribution_->deferredDeepLink);
    // The first field comes back as the network and the third as the campaign, which makes
    // "netX/spring".
    attribution_->attributionChanged({"netX", "g", "spring", "c", "tn", "tt"});
    attribution_->deferredDeepLink("silk://gift");
    EXPECT_THAT(networks, ElementsAre("netX/spring"));
    EXPECT_THAT(links, ElementsAre("silk://gift"));
    Frames(2);
    const std::string log = engine::FileStore(engine::DataFolder(DataPath())).ReadText("events.jsonl").value_or("");
    EXPECT_NE(log.find(R"("id":"NetworkAttribution:netX")"), std::string::npos);
}

// Keeps every event with a copy of its fields, so that whole events can be compared later.
struct EventAnalytics final : public engine::EventAnalyticsService {
    std::vector<std::pair<std::string, engine::AnalyticsFields>> events;
    void LogEvent(std::string_view name, const engine::AnalyticsFields& p) override { events.emplace_back(std::string(name), p); }
};

TEST_F(ValueTrackers, TheSecondAnalyticsServiceGetsEachImpressionButAppOpensAsItsStandardEvent) {
    // Added on top of the fixture's services, and before Start for the same reason as those.
    EventAnalytics* analytics = Install<engine::EventAnalyticsService>(std::make_unique<EventAnalytics>());
    Start();
    Impression(engine::AdFormat::Banner, 0.02);
    Impression(engine::AdFormat::AppOpen, 0.02);
    std::vector<engine::AnalyticsFields> impressions;
    for (const auto& [name, p] : analytics->events)
        if (name == "ad_impression") impressions.push_back(p);
    // Two impressions were fired, and only the banner may appear; the app open one is left out.
    ASSERT_EQ(impressions.size(), 1u);
    // Text is spelled as std::string to match the type held in the fields. The whole set is
    // compared, so an extra or missing field fails as well as a wrong value.
    const engine::AnalyticsFields expected{{"ad_platform", std::string("AppLovin")}, {"ad_source", std::string("netA")},
                                           {"ad_unit_name", std::string("unit-banner")}, {"ad_format", std::string("BANNER")},
                                           {"currency", std::string("USD")}, {"value", 0.02}};
    EXPECT_EQ(impressions[0], expected);
}

}  // namespace

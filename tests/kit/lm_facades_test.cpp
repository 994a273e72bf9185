// The kit's facades end to end: design events to both analytics services, rewarded ads through the ads service.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/offline_ads_service.h"
#include "engine/storage/files.h"
#include "engine/log/log.h"
#include "kit/lm_analytics.h"
#include "kit/lm_analytics_manager.h"
#include "kit/lm_singleton.h"
#include "kit/lm_mediation.h"
#include "kit/lm_mediation_manager.h"
#include "kit/lm_settings_store.h"
#include "kit/lm_fire_base.h"
#include "kit/lm_mmp.h"
#include "kit/lm_remote_config.h"
#include "kit/lumora_sdk.h"
#include "tests/kit/kit_fixture.h"

using namespace kit;

namespace {

class Facades : public kittest::KitFixture {
protected:
    // Reads the whole file again at each call, so a check sees what has been written up to that
    // moment. A log that does not exist yet reads as empty text, which lets a test ask before the
    // first event.
    std::string EventsLog() {
        return engine::FileStore(engine::DataFolder(DataPath())).ReadText("events.jsonl").value_or("");
    }
    // A plain substring search over all lines: it proves that a fragment was written, not when or
    // how often. A false result only means that it has not been written so far, so the frames run
    // before a negative check matter.
    bool Logged(const std::string& part) { return EventsLog().find(part) != std::string::npos; }
};

TEST_F(Facades, ADesignEventReachesBothAnalyticsServicesInTheirFormats) {
    BuildKit();
    LMAnalytics::NewDesignEvent("Area Unlock:Forest-2", 3);  // before the analytics modules started: kept
    EXPECT_FALSE(Logged("Area Unlock"));
    FramesUntilInitialized();
    // One call gives two records. The first service keeps the id as it was passed; the second gets
    // the prefix DesignEvent_ and an underscore for the space, the colon and the hyphen, so "Area
    // Unlock:Forest-2" becomes DesignEvent_Area_Unlock_Forest_2.
    EXPECT_TRUE(Logged(R"({"service":"analytics","event":"design","id":"Area Unlock:Forest-2","value":3.0})"));
    EXPECT_TRUE(Logged(R"({"service":"event_analytics","event":"DesignEvent_Area_Unlock_Forest_2","parameters":{"value":3.0}})"));
    const std::map<std::string, double> fields{{"level", 4.0}};
    LMAnalytics::NewDesignEvent("level_start", fields, 1);
    // The first service keeps the value beside a separate "fields" object, while the second puts
    // both into "parameters", with the value after the caller's own fields.
    EXPECT_TRUE(Logged(R"("id":"level_start","value":1.0,"fields":{"level":4.0})"));
    EXPECT_TRUE(Logged(R"("event":"DesignEvent_level_start","parameters":{"level":4.0,"value":1.0})"));
    // The hardware report's fields come in their own order, not sorted by name.
    const std::string log = EventsLog();
    // The quotes around the id are part of the search, so only a record with exactly this id is
    // found; the field checks below start from its position.
    const std::size_t hardware = log.find(R"("id":"HardwareInfo")");
    ASSERT_NE(hardware, std::string::npos);
    std::size_t at = hardware;
    for (const char* field : {"Type", "Model", "Name", "SystemMemory", "GraphicsMemory", "ProcessorCount",
                              "ProcessorFrequency"}) {
        // Each search starts at the previous field's position. A field that comes too early is
        // therefore missed, and the search gives npos or a match in a later record; both lie at or
        // past the end of the hardware line and fail the comparison.
        const std::size_t next = log.find("\"" + std::string(field) + "\":", at);
        EXPECT_LT(next, log.find('\n', hardware)) << field << " out of order";
        at = next;
    }
    EXPECT_TRUE(Logged(R"("id":"SDKLoadComplete")"));
    // Parts are joined with a colon, the same separator that the ids in the log use, and an empty
    // list gives an empty id.
    EXPECT_EQ(LMAnalytics::CreateEventId({"a", "b"}), "a:b");
    EXPECT_EQ(LMAnalytics::CreateEventId({}), "");
}

// One way for a rewarded show to end, with the exact sequence of callback values that it must
// produce. An empty sequence means that the callback is not called at all, which differs from a
// call with false.
struct AdCase {
    const char* name;
    engine::AdShowOutcome outcome;
    std::vector<bool> expected;  // what the rewarded callback receives
    bool watched;                // the outcome comes after the watch time
};

// GoogleTest finds this overload by the argument's type and prints the name in its messages
// instead of the bytes of the struct.
void PrintTo(const AdCase& c, std::ostream* os) { *os << c.name; }

class RewardedOutcomes : public Facades, public ::testing::WithParamInterface<AdCase> {};

TEST_P(RewardedOutcomes, AShownVideoEndsAsTheAdsServiceSays) {
    engine::OfflineAdsSettings settings;
    settings.outcome = GetParam().outcome;
    // The service is installed before BuildKit, so the kit initializes and loads through this one.
    // Its events log uses the same data folder that EventsLog reads, which puts the service's
    // calls and the analytics events within reach of the same searches.
    Eng().Services().Install<engine::AdsService>(std::make_unique<engine::OfflineAdsService>(
        std::make_shared<engine::EventsLog>(engine::DataFolder(DataPath())), settings));
    BuildKit();
    FramesUntilInitialized();
    // Sixty frames are one second of engine time, longer than the half second that the offline
    // service takes to fill a unit.
    Frames(60);  // the units load
    ASSERT_TRUE(LMMediation::IsRewardedReady());
    std::vector<bool> calls;
    LMMediation::ShowRewarded([&](bool ok) { calls.push_back(ok); }, "FreeUpgrade");
    // This event is checked before another frame runs: it records that the show was requested, not
    // that a reward was earned. That is why it is expected for all three outcomes.
    EXPECT_TRUE(Logged(R"("id":"RewardedFreeUpgrade:succeeded")"));
    Frames(60);
    // One second into the show, a watched video must not have answered yet. The failed show is
    // left out because its answer may already have arrived.
    if (GetParam().watched) {
        EXPECT_TRUE(calls.empty());  // still watching
    }
    // Together with the sixty frames above this makes 210 frames, or 3.5 seconds, by which time
    // the outcome must be in. Comparing the whole vector also catches a second call.
    Frames(150);
    EXPECT_EQ(calls, GetParam().expected);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Outcomes, RewardedOutcomes,
                         ::testing::Values(AdCase{"RewardGrants", engine::AdShowOutcome::Rewarded, {true}, true},
                                           AdCase{"ClosedEarlyCallsNothing", engine::AdShowOutcome::ClosedEarly, {}, true},
                                           AdCase{"AFailedShowAnswersFalse", engine::AdShowOutcome::Failed, {false}, false}),
                         [](const ::testing::TestParamInfo<AdCase>& info) { return info.param.name; });

// An ads service whose answers come from its own worker thread, as a real one's do.
class ThreadedAds final : public engine::AdsService {
public:
    // The callback is copied into the lambda, so the worker owns its own copy. Initialization and
    // loads succeed at once, without the delay of the offline service.
    void Initialize(std::string_view, bool, std::function<void(bool)> done) override { Answer([done] { done(true); }); }
    void SetUserConsent(bool) override {}
    void Load(engine::AdFormat, std::string_view, std::function<void(bool)> done) override {
        Answer([done] { done(true); });
    }
    void Show(engine::AdFormat, std::string_view, std::string_view, std::function<void(engine::AdShowOutcome)> done) override {
        Answer([done] { done(engine::AdShowOutcome::Rewarded); });
    }

private:
    // The thread is joined before the function returns, so the callback has already run, on
    // another thread, when the caller gets control back. This keeps the test repeatable while
    // still exercising the change of thread. A caller must not hold a lock here that its own
    // callback needs.
    void Answer(std::function<void()> answer) { std::thread(std::move(answer)).join(); }
};

TEST_F(Facades, ARewardedRequestReachesTheAdsServiceAndItsOutcomeComesBackOnTheMainThread) {
    Eng().Services().Install<engine::AdsService>(std::make_unique<ThreadedAds>());
    BuildKit();
    FramesUntilInitialized();
    // Nothing has to be waited for but the hand-over of the worker's answers to the main thread,
    // so two frames do here what takes sixty with the offline service.
    Frames(2);
    ASSERT_TRUE(LMMediation::IsRewardedReady());
    std::vector<std::thread::id> callers;
    // The callback records the thread it runs on, and only for a granted reward, so a false answer
    // would leave the list empty and fail the last check.
    LMMediation::ShowRewarded([&](bool ok) { if (ok) callers.push_back(std::this_thread::get_id()); }, "Chest");
    EXPECT_TRUE(callers.empty());  // answered on the worker: handed to the next frame
    Frames(1);
    // The comparison requires exactly one entry and that it is the test's own thread, the one that
    // runs the frames.
    EXPECT_EQ(callers, std::vector<std::thread::id>{std::this_thread::get_id()});
}

TEST_F(Facades, ARewardedRequestWithoutAReadyVideoAsksForALoadAndCallsNothing) {
    BuildKit();
    FramesUntilInitialized();
    ASSERT_FALSE(LMMediation::IsRewardedReady());  // the offline service fills after half a second
    bool called = false;
    LMMediation::ShowRewarded([&](bool) { called = true; }, "Skin");
    // Four seconds are enough for a unit to fill, as the last check confirms. The callback still
    // stays silent: a request made without a ready video is dropped, not kept until one arrives.
    Frames(240);
    EXPECT_FALSE(called);
    EXPECT_TRUE(Logged(R"("id":"RewardedNoAdSkin:NoAdReady")"));
    EXPECT_TRUE(LMMediation::IsRewardedReady());
}

TEST_F(Facades, ProgressionAndAdEventsReachTheAnalyticsServicesAndARelayFailureIsLoggedCritical) {
    BuildKit();
    FramesUntilInitialized();
    // The trailing 12 is the score and travels as the field "Score"; the event's own value stays
    // 0.0.
    LMAnalytics::NewProgressionEvent(LevelStatus::Complete, "Area", "Forest", 12);
    LMAnalytics::NewProgressionEvent(LevelStatus::Start, "Area");
    LMAnalytics::NewAdEvent(AdAction::Show, AdType::RewardedVideo, "max", "Chest");
    EXPECT_TRUE(Logged(R"("id":"Progression:Complete:Area:Forest","value":0.0,"fields":{"Score":12.0})"));
    // The closing brace right after the value proves that a progression without a score carries no
    // "fields" object.
    EXPECT_TRUE(Logged(R"("id":"Progression:Start:Area","value":0.0})"));
    EXPECT_TRUE(Logged(R"("id":"Ad:Show:RewardedVideo")"));
    // The placement is not part of the event's name. It goes along as a parameter, so
    // "Ad:Show:RewardedVideo" stays the same id for all placements.
    EXPECT_TRUE(Logged(R"("event":"DesignEvent_Ad_Show_RewardedVideo","parameters":{"Placement":"Chest")"));

    auto& events = LMSingleton<LMAnalyticsManager>::Find()->Events();
    // These subscribers throw while the event is being raised. The front must catch that: an
    // exception that got out of the calls below would fail the test.
    engine::Subscription a = events.OnAdEvent.Subscribe([](auto...) { throw std::runtime_error("down"); });
    engine::Subscription p = events.OnProgressionEvent.Subscribe([](auto...) { throw std::runtime_error("down"); });
    // The capture has to exist before the two calls, since it is searched for the messages they
    // log.
    engine::LogCapture capture;
    LMAnalytics::NewAdEvent(AdAction::Clicked, AdType::Banner, "max", "Home");
    LMAnalytics::NewProgressionEvent(LevelStatus::Fail, "Area", "Cave", "Boss", 3);
    // The exception's own text follows the colon directly, so the "down" at the end shows that the
    // cause is kept in the log.
    EXPECT_TRUE(capture->ContainsPrefix("[LM Analytics] An exception was raised while sending Ad Event :down"));
    EXPECT_TRUE(capture->ContainsPrefix("[LM Analytics] An exception was raised while sending Progression Event :down"));
}

TEST_F(Facades, AnMrecShowsFromTheShippedUnitReportsItsDisplayAndHides) {
    BuildKit();
    FramesUntilInitialized();
    Frames(60);
    ASSERT_TRUE(LMMediation::IsMrecReady());
    std::vector<bool> displayed;
    // No unit is named here; the call below shows that the front picks the one from the settings,
    // "mrec-main".
    LMMediation::ShowMrec("Menu", [&](bool ok) { displayed.push_back(ok); });
    EXPECT_TRUE(Logged(R"("call":"show","format":"mrec","unit":"mrec-main","placement":"Menu")"));
    Frames(240);
    EXPECT_EQ(displayed, std::vector<bool>{true});
    // Its impression is counted and reported as an MREC, never as an interstitial.
    EXPECT_EQ(Prefs().GetInt("count_MREC"), 1);
    // HasKey is stricter than comparing a count with 0: it shows that the interstitial key was
    // never stored.
    EXPECT_FALSE(Prefs().HasKey("count_INT"));
    EXPECT_EQ(Prefs().GetInt("nbInterstitial"), 0);
    EXPECT_TRUE(Logged(R"("ad_format":"MREC")"));
    EXPECT_FALSE(Logged(R"("ad_format":"INTER")"));
    LMMediation::ShowMrecWithId("mrec-main", "Shop", [&](bool ok) { displayed.push_back(ok); });
    // The hide follows the show with no frame in between, so it arrives before the display could
    // be reported. The second callback writes to the same vector, which must therefore still hold
    // the single true of the first show.
    LMMediation::HideMrec();
    EXPECT_TRUE(Logged(R"("call":"hide","format":"mrec","unit":"mrec-main")"));
    Frames(240);
    EXPECT_EQ(displayed, std::vector<bool>{true}) << "a hidden MREC reported a display";
    // The shipped settings make an app-open unit too.
    EXPECT_TRUE(Logged(R"("call":"load","format":"app_open","unit":"app-open-main")"));
}

// One setting of the remote switch together with whether the ads service fills its units. The
// expected pointer may be null, so it is tested before it is made into a string.
struct LoadEventCase {
    const char* name;
    int sendLoadingEvents;
    bool fill;
    const char* expected;  // the event sent, or null for none
};

void PrintTo(const LoadEventCase& c, std::ostream* os) { *os << c.name; }

class LoadEvents : public Facades, public ::testing::WithParamInterface<LoadEventCase> {};

TEST_P(LoadEvents, AdLoadsAreReportedOnlyWhileTheRemoteSwitchIsExactlyOne) {
    const LoadEventCase& c = GetParam();
    // The file is written before the kit is built, because the switch must already hold its value
    // when the first ad loads finish.
    engine::FileStore(engine::DataFolder(DataPath()))
        .WriteTextAtomic("remote_config.json", "{\"SendMaxLoadingEvents\": " + std::to_string(c.sendLoadingEvents) + "}");
    engine::OfflineAdsSettings settings;
    // With fill off the service has no ad to give, so a load ends as a failure and takes the path
    // of "MaxLoadError".
    settings.fill = c.fill;
    Eng().Services().Install<engine::AdsService>(std::make_unique<engine::OfflineAdsService>(
        std::make_shared<engine::EventsLog>(engine::DataFolder(DataPath())), settings));
    BuildKit();
    FramesUntilInitialized();
    Frames(60);
    // Both checks compare for equality, so a row also proves that the other event is absent. The
    // closing quote in the fragment keeps "MaxLoad" from matching "MaxLoadError".
    EXPECT_EQ(Logged(R"("id":"MaxLoad",)"), c.expected && std::string(c.expected) == "MaxLoad");
    EXPECT_EQ(Logged(R"("id":"MaxLoadError",)"), c.expected && std::string(c.expected) == "MaxLoadError");
    if (c.expected) {
        EXPECT_TRUE(Logged(R"("AdFormat":"Rewarded")"));
    }
}

// The row with 2 shows that the switch is compared with 1 and not merely tested for being nonzero.
INSTANTIATE_TEST_SUITE_P(Switch, LoadEvents,
                         ::testing::Values(LoadEventCase{"OneReportsALoad", 1, true, "MaxLoad"},
                                           LoadEventCase{"OneReportsAFailedLoad", 1, false, "MaxLoadError"},
                                           LoadEventCase{"ZeroReportsNothing", 0, true, nullptr},
                                           LoadEventCase{"TwoReportsNothing", 2, false, nullptr}),
                         [](const ::testing::TestParamInfo<LoadEventCase>& info) { return info.param.name; });

// One combination of remote settings, launch state and added condition. An empty
// interstitialSecondsAgo means that no interstitial was closed before the chances, so the
// cool-down has nothing to count from.
struct AppOpenCase {
    const char* name;
    const char* remote;  // remote_config.json
    bool coldStart;
    bool firstLaunchFlag;
    std::optional<double> interstitialSecondsAgo;
    bool extraCondition;
    std::vector<bool> expected;  // four chances in a row
};

void PrintTo(const AppOpenCase& c, std::ostream* os) { *os << c.name; }

class AppOpenConditions : public Facades, public ::testing::WithParamInterface<AppOpenCase> {};

TEST_P(AppOpenConditions, AChanceShowsOnlyWhenEveryConditionHolds) {
    const AppOpenCase& c = GetParam();
    engine::FileStore(engine::DataFolder(DataPath())).WriteTextAtomic("remote_config.json", c.remote);
    BuildKit();
    FramesUntilInitialized();
    LMMediationManager* manager = LMSingleton<LMMediationManager>::Find();
    if (c.interstitialSecondsAgo) {
        // The closing is noted directly instead of showing a real interstitial, so the elapsed
        // time starts exactly here.
        manager->NoteInterstitialClosed();
        // Seconds become frames at 60 a second: 2.0 runs 120 frames and 11.0 runs 660. The two
        // rows that use it lie on either side of the cool-down.
        Frames(static_cast<int>(*c.interstitialSecondsAgo * 60));
    }
    const bool extra = c.extraCondition;
    // The value is captured by copy, so the added condition does not depend on this function's
    // locals.
    LMMediation::AddAppOpenCondition([extra] { return extra; });
    std::vector<bool> got;
    // The manager is asked directly and no frames run between the chances, so a change from one
    // answer to the next comes from the counting of chances and not from time. With a frequency of
    // 2 the second and fourth pass.
    for (int i = 0; i < 4; ++i) got.push_back(manager->AppOpenChance(c.coldStart, c.firstLaunchFlag, 0));
    EXPECT_EQ(got, c.expected);
}

// Apart from the default row, each row starts from a frequency that lets chances pass, so a row of
// four false values is due to the one condition it sets. The cold start that passes also sets
// AppOpenColdStart to 0, besides the first-launch flag.
INSTANTIATE_TEST_SUITE_P(
    Rules, AppOpenConditions,
    ::testing::Values(
        AppOpenCase{"TheDefaultFrequencyNeverShows", "{}", false, false, {}, true, {false, false, false, false}},
        AppOpenCase{"FrequencyTwoLetsEverySecondChancePass", R"({"AppOpenFrequency": 2})", false, false, {}, true,
                    {false, true, false, true}},
        AppOpenCase{"ASessionBeforeTheFirstSessionShowsNothing", R"({"AppOpenFrequency": 1, "AppOpenFirstSession": 2})",
                    false, false, {}, true, {false, false, false, false}},
        AppOpenCase{"AColdStartOnTheFirstLaunchFollowsTheAdsFlag", R"({"AppOpenFrequency": 1})", true, false, {}, true,
                    {false, false, false, false}},
        AppOpenCase{"AColdStartOnTheFirstLaunchWithTheFlagShows", R"({"AppOpenFrequency": 1, "AppOpenColdStart": 0})",
                    true, true, {}, true, {true, true, true, true}},
        AppOpenCase{"ARecentInterstitialHoldsTheCoolDown", R"({"AppOpenFrequency": 1})", false, false, 2.0, true,
                    {false, false, false, false}},
        AppOpenCase{"AnInterstitialLongerAgoThanTheCoolDownLetsItPass", R"({"AppOpenFrequency": 1})", false, false, 11.0,
                    true, {true, true, true, true}},
        AppOpenCase{"AnAddedConditionThatFailsHoldsEveryChance", R"({"AppOpenFrequency": 1})", false, false, {}, false,
                    {false, false, false, false}}),
    [](const ::testing::TestParamInfo<AppOpenCase>& info) { return info.param.name; });

TEST_F(Facades, InterstitialBannerAndAppOpenShowsReachTheAdsService) {
    engine::FileStore(engine::DataFolder(DataPath())).WriteTextAtomic("remote_config.json", R"({"AppOpenFrequency": 1})");
    // The deployment is set before BuildKit so that the kit starts with it. The first-launch flag
    // is needed as well as the remote frequency: this is a cold start on a first launch, which
    // shows nothing without it.
    LMSettingsStore::Current().SetDeployment(
        {{"LMMaxSettings", {{"AppOpenUnitId", "app-open-main"}, {"AppOpenShowAtFirstLaunch", true}}}});
    BuildKit();
    FramesUntilInitialized();
    Frames(60);
    // The app-open ad showed at its first load, as a cold start.
    EXPECT_TRUE(Logged(R"("call":"show","format":"app_open","unit":"app-open-main","placement":"ColdStart")"));
    ASSERT_TRUE(LMMediation::IsInterstitialReady());
    // A negative time means that no interstitial has been shown yet. Code that compares the time
    // with a limit has to treat this case apart, or it reads as a very recent show.
    EXPECT_LT(LMMediation::TimeSinceLastInterstitial(), 0);
    std::vector<bool> displayed;
    LMMediation::ShowInterstitial("LevelEnd", [&](bool ok) { displayed.push_back(ok); });
    Frames(240);
    EXPECT_EQ(displayed, std::vector<bool>{true});
    EXPECT_GE(LMMediation::TimeSinceLastInterstitial(), 0);
    // Show and hide are called back to back without a frame, and both must still be found in the
    // log, in that they are passed on at once.
    LMMediation::ShowBanner("Home");
    LMMediation::HideBanner();
    EXPECT_TRUE(Logged(R"("call":"show","format":"banner","unit":"banner-main","placement":"Home")"));
    EXPECT_TRUE(Logged(R"("call":"hide","format":"banner","unit":"banner-main")"));
}

// The smaller members of the fronts: a table of defaults, the connection, the callback sets of the managers and
// the attribution record's builder.
TEST_F(Facades, TheFrontsOfferDefaultsTheConnectionCallbacksAndTheAttributionBuilder) {
    BuildKit();
    FramesUntilInitialized();
    // One table may mix types; each value is read back through the getter of its own type.
    LMRemoteConfig::AddDefaultValues({{"FrontInt", 7}, {"FrontText", "seven"}});
    EXPECT_EQ(LMRemoteConfig::GetIntValue("FrontInt"), 7);
    EXPECT_EQ(LMRemoteConfig::GetStringValue("FrontText"), "seven");
    EXPECT_TRUE(LumoraSDK::IsConnectedToInternet());

    int designs = 0;
    engine::Subscription s = LMAnalytics::Callbacks().OnDesignEvent.Subscribe(
        [&](const std::string&, double, const engine::AnalyticsFields&) { ++designs; });
    LMAnalytics::NewDesignEvent("Front", 1);
    // The count is already 1 without a frame having run, so subscribers are called inside
    // NewDesignEvent itself.
    EXPECT_EQ(designs, 1);
    EXPECT_GT(LMRemoteConfig::Callbacks().OnInitialized.Count(), 0u);  // the modules that start on it
    (void)LMMediation::Callbacks();

    const LMAttributionInfo info = LMAttributionInfo::Builder()
                                       .SetNetwork("n")
                                       .SetAdGroup("g")
                                       .SetCampaign("c")
                                       .SetCreative("r")
                                       .SetTrackerName("t")
                                       .SetTrackerToken("k")
                                       .Build();
    // Each field got a different letter, so the joined text shows at once whether a setter filled
    // the wrong field or left one empty.
    EXPECT_EQ(info.network + info.adgroup + info.campaign + info.creative + info.trackerName + info.trackerToken, "ngcrtk");
}

}  // namespace

// The root's launch count, connection dates and play time, against a real preference file.
#include "kit/lm_core.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/services/offline_services.h"
#include "engine/storage/preferences.h"
#include "kit/lm_ltv_measurement.h"
#include "kit/lm_mediation_ltv_tracker.h"
#include "kit/lm_playtime_measurement.h"
#include "kit/lm_singleton.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temp_folder.h"

using namespace kit;

namespace {

// In milliseconds, as the manual clock takes it; the date functions tested further down work in
// seconds.
constexpr std::int64_t kFirstLaunch = 1796722130000;  // 2026-12-08T09:28:50Z
constexpr std::int64_t kHour = 3600 * 1000;

// Copied out of the root while its engine is alive, because the engine is gone once RunOnce
// returns.
struct Launch {
    std::int32_t session;
    std::int32_t daysSinceFirst;
    std::int32_t daysSinceLast;
};

// One run of the game: a new engine on the folder, the root woken and started, the preferences saved at quit.
Launch RunOnce(const std::filesystem::path& folder, std::int64_t unixMillis) {
    // The second argument puts local time 3600 seconds ahead of UTC, which is why 09:28:50Z is
    // stored as 10:28:50.
    engine::Engine eng(std::make_unique<engine::ManualClock>(unixMillis, 3600));
    eng.Storage().SetFolder(folder);
    engine::InstallOfflineServices(eng);
    eng.Scenes().Register(0, "Boot", [] { engine::SceneObject::Create("Kit")->AddComponent<LMCore>(); });
    eng.Scenes().LoadSceneNow(0);
    eng.RunFor(0.1);
    LMCore* root = LMCore::Instance();
    Launch out{root->GetCurrentSessionNumber(), root->DaysSinceFirstConnection(), root->DaysSinceLastConnection()};
    // The request is followed by one frame so that the quit can be handled before the preferences
    // are saved. The saved file is what carries the count and the dates to the next launch on the
    // same folder.
    eng.RequestQuit();
    eng.RunFrame(1.0 / 60.0);
    EXPECT_TRUE(eng.Storage().Prefs().Save());
    return out;
}

// Opens the folder anew, so the checks see what was written to disk and not the memory of an
// engine.
engine::Preferences Stored(const std::filesystem::path& folder) { return engine::Preferences(engine::DataFolder(folder)); }

TEST(RootModule, CountsLaunchesAndKeepsTheFirstAndLastConnectionDates) {
    testsupport::TempFolder data;
    Launch first = RunOnce(data.Path(), kFirstLaunch);
    EXPECT_EQ(first.session, 1);
    EXPECT_EQ(first.daysSinceFirst, 0);
    EXPECT_EQ(first.daysSinceLast, 0);
    EXPECT_EQ(Stored(data.Path()).GetString("dateFirstCo"), "12/08/2026 10:28:50");  // local time, one hour ahead
    EXPECT_EQ(Stored(data.Path()).GetString("dateLastCo"), "12/08/2026 10:28:50");

    // 204 hours are 8.5 days, and the half day is dropped, so both counts are 8.
    Launch second = RunOnce(data.Path(), kFirstLaunch + 204 * kHour);  // 8.5 days later
    EXPECT_EQ(second.session, 2);
    EXPECT_EQ(second.daysSinceFirst, 8);
    EXPECT_EQ(second.daysSinceLast, 8);

    // 240 hours after the first launch are 10 days; the 36 hours since the second are 1.5 days and
    // count as 1. That holds only if the stored last date is read before this launch replaces it.
    Launch third = RunOnce(data.Path(), kFirstLaunch + 240 * kHour);  // 36 hours after the second
    EXPECT_EQ(third.session, 3);
    EXPECT_EQ(third.daysSinceFirst, 10);
    EXPECT_EQ(third.daysSinceLast, 1);
    engine::Preferences prefs = Stored(data.Path());
    EXPECT_EQ(prefs.GetInt("CurrentSessionNumber"), 3);
    EXPECT_EQ(prefs.GetString("dateFirstCo"), "12/08/2026 10:28:50");
    EXPECT_EQ(prefs.GetString("dateLastCo"), "12/18/2026 10:28:50");
}

// A first-connection date the device wrote day first does not read in the invariant form; the kit's date
// fallback reads it, so the days since the first connection still count.
TEST(RootModule, ADayFirstFirstConnectionDateIsReadThroughTheDateFallback) {
    testsupport::TempFolder data;
    RunOnce(data.Path(), kFirstLaunch);
    {
        engine::Preferences prefs = Stored(data.Path());
        // 18 cannot be a month, so the month-first reading fails and the fallback is reached. A
        // day of 12 or less would pass as a month and not test it.
        prefs.SetString("dateFirstCo", "18/11/2026 10:28:50");
        ASSERT_TRUE(prefs.Save());
    }
    engine::LogCapture capture;
    // From 18 November to 18 December is 30 days. The last connection date was left as the first
    // launch wrote it, 8 December, which gives 10.
    const Launch later = RunOnce(data.Path(), kFirstLaunch + 240 * kHour);  // 18/12/2026 10:28:50 local
    EXPECT_EQ(later.daysSinceFirst, 30);
    EXPECT_EQ(later.daysSinceLast, 10);
    EXPECT_TRUE(capture->Contains("Current date is not stored with InvariantCulture format!"));
}

// A formatted time must parse back to the same second. The refused texts are a year-first date, a
// month of 13, and a valid date with text after it.
TEST(RootModule, InvariantDatesReadBackAndRefuseOtherShapes) {
    EXPECT_EQ(LMCore::ParseInvariant(LMCore::FormatInvariant(1796722130)), 1796722130);
    EXPECT_FALSE(LMCore::ParseInvariant("2026-12-08 10:28:50"));
    EXPECT_FALSE(LMCore::ParseInvariant("13/08/2026 10:28:50"));
    EXPECT_FALSE(LMCore::ParseInvariant("12/08/2026 10:28:50 extra"));
}

TEST(RootModule, PlayTimeIgnoresAWallClockChangeAndTheTimeAway) {
    testsupport::TempFolder data;
    engine::Engine eng(std::make_unique<engine::ManualClock>(kFirstLaunch));
    // The engine owns the clock; this pointer is only for moving time by hand while the engine
    // lives.
    auto* clock = static_cast<engine::ManualClock*>(&eng.GetClock());
    eng.Storage().SetFolder(data.Path());
    eng.Scenes().Register(0, "Boot", [] { engine::SceneObject::Create("Kit")->AddComponent<LMCore>(); });
    eng.Scenes().LoadSceneNow(0);
    eng.RunFor(5);
    // Moves the wall clock without running frames. Play time taken from wall time would come to
    // 7210 seconds, not 10.
    clock->SetUnixMillis(clock->UnixMillis() + 2 * kHour);  // the wall clock jumps forward
    eng.RunFor(5);
    LMPlaytimeMeasurement* playtime = LMSingleton<LMPlaytimeMeasurement>::Find();
    ASSERT_TRUE(playtime);
    EXPECT_EQ(playtime->StoreTime(), 10);
    // A frame follows each pause change so that it is handled before time moves on. Counting the
    // 300 seconds away would give 310.
    eng.NotifyPause(true);
    eng.RunFrame(1.0 / 60.0);
    clock->Advance(300);  // five minutes away
    eng.NotifyPause(false);
    eng.RunFrame(1.0 / 60.0);
    EXPECT_EQ(playtime->GetTotalPlaytime(), 10);
}

}  // namespace

namespace {

class LifetimeValue : public testsupport::EngineFixture {};

TEST_F(LifetimeValue, ImpressionsAddToBothStoresAndAnnounceTheRevenue) {
    std::vector<double> tracked;
    engine::Subscription s = LMLTVMeasurement::OnNewRevenueTracked().Subscribe([&](double r) { tracked.push_back(r); });
    // With nothing stored yet the value reads as the text "0", not as an empty string.
    EXPECT_EQ(LMLTVMeasurement::GetLtv(), "0");
    LMMediationLtvTracker::SaveImpressionRevenue(LMAdInfo("r1", "REWARDED", "net", "", "Chest", "", 0.25, "exact"));
    LMMediationLtvTracker::SaveImpressionRevenue(LMAdInfo("r1", "REWARDED", "net", "", "Chest", "", 0.5, "exact"));
    // Revenue added directly goes to the overall total alone: impressions stay at 0.25 + 0.5 =
    // 0.75 while the total becomes 1.75. Subscribers get each single amount, not the running sum.
    // The amounts are exact in binary, so comparing them for equality is sound.
    LMLTVMeasurement::AddRevenue(1.0);
    EXPECT_EQ(Prefs().GetString("lm_ltv_ad_impression"), "0.75");
    EXPECT_EQ(Prefs().GetString("lm_ltv"), "1.75");
    EXPECT_EQ(tracked, (std::vector<double>{0.25, 0.5, 1.0}));
}

}  // namespace

#include "engine/services/offline_ads_service.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/storage/files.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(OfflineAdsSettings, TheShippedFileIsReadAndADamagedOneKeepsTheDefaults) {
    const engine::OfflineAdsSettings shipped =
        engine::OfflineAdsSettings::Read(std::filesystem::path(SILK_CONTENT_DIR) / engine::OfflineAdsService::kSettingsFile);
    EXPECT_TRUE(shipped.fill);
    EXPECT_EQ(shipped.outcome, engine::AdShowOutcome::Rewarded);
    EXPECT_GT(shipped.watchSeconds, 0.0);

    testsupport::TempFolder folder;
    engine::FileStore files{engine::DataFolder(folder.Path())};
    // Each field stands alone: the refused wait falls back to its default while the other two
    // values are still taken.
    files.WriteTextAtomic("ads.json", R"({"fill": false, "watchSeconds": -1, "outcome": "closed"})");
    const engine::OfflineAdsSettings partial = engine::OfflineAdsSettings::Read(folder.Path() / "ads.json");
    EXPECT_FALSE(partial.fill);
    EXPECT_EQ(partial.watchSeconds, 3.0);  // a negative wait is refused
    EXPECT_EQ(partial.outcome, engine::AdShowOutcome::ClosedEarly);

    files.WriteTextAtomic("bad.json", "{ not json");
    // Capturing must begin before the read, or the one expected error would be missed.
    engine::LogCapture capture;
    EXPECT_TRUE(engine::OfflineAdsSettings::Read(folder.Path() / "bad.json").fill);
    EXPECT_EQ(capture->Messages(engine::LogLevel::Error).size(), 1u);
}

TEST(OfflineAdsService, AnUnfilledUnitNeverShowsAndEveryCallIsRecordedWithoutTheKey) {
    testsupport::TempFolder folder;
    auto log = std::make_shared<engine::EventsLog>(engine::DataFolder(folder.Path()));
    engine::OfflineAdsSettings settings;
    settings.fill = false;
    engine::OfflineAdsService ads(log, settings);
    // Both flags start opposite to the expected answer, so a callback that never runs fails the
    // test.
    bool started = false, loaded = true;
    std::optional<engine::AdShowOutcome> outcome;
    ads.Initialize("secret-key", true, [&](bool ok) { started = ok; });
    ads.Load(engine::AdFormat::Rewarded, "r1", [&](bool ok) { loaded = ok; });
    ads.Pump(1.0);
    ads.Show(engine::AdFormat::Rewarded, "r1", "Chest", [&](engine::AdShowOutcome o) { outcome = o; });
    ads.Pump(1.0);
    EXPECT_TRUE(started);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(outcome, engine::AdShowOutcome::Failed);
    // A missing log becomes empty text, which fails the first two searches instead of throwing;
    // the last search alone would pass on it.
    const std::string text = engine::FileStore(engine::DataFolder(folder.Path())).ReadText("events.jsonl").value_or("");
    EXPECT_NE(text.find(R"({"service":"ads","call":"initialize","keyGiven":true,"consent":true})"), std::string::npos);
    EXPECT_NE(text.find(R"("call":"shown","unit":"rewarded/r1","outcome":"failed")"), std::string::npos);
    EXPECT_EQ(text.find("secret-key"), std::string::npos);
}

TEST(OfflineAdsService, AShownAdIsOnScreenForItsWatchTimeAndAFailedOneNever) {
    testsupport::TempFolder folder;
    auto log = std::make_shared<engine::EventsLog>(engine::DataFolder(folder.Path()));
    engine::OfflineAdsSettings settings;
    settings.loadSeconds = 0.5;
    settings.watchSeconds = 3.0;
    engine::OfflineAdsService ads(log, settings);
    std::optional<engine::AdShowOutcome> outcome;
    ads.Load(engine::AdFormat::Rewarded, "r1", [](bool) {});
    ads.Pump(1.0);
    EXPECT_FALSE(ads.OnScreen());
    ads.Show(engine::AdFormat::Rewarded, "r1", "Chest", [&](engine::AdShowOutcome o) { outcome = o; });
    ads.Pump(2.0);
    ASSERT_TRUE(ads.OnScreen());
    EXPECT_EQ(ads.OnScreen()->format, engine::AdFormat::Rewarded);
    EXPECT_DOUBLE_EQ(ads.OnScreen()->length, 3.0);
    // Pump takes a clock reading, not a step: shown at 1.0 with 3 seconds to run, the ad has 2
    // left at 2.0 and ends at exactly 4.0. Steps would have left 1 here.
    EXPECT_DOUBLE_EQ(ads.OnScreen()->secondsLeft, 2.0);
    ads.Pump(4.0);
    EXPECT_EQ(outcome, engine::AdShowOutcome::Rewarded);
    EXPECT_FALSE(ads.OnScreen());

    // One load pays for one show. The outcome still holds Rewarded from before, so finding Failed
    // proves that this second callback ran, and it does so at an unchanged clock reading of 4.0.
    ads.Show(engine::AdFormat::Rewarded, "r1", "Chest", [&](engine::AdShowOutcome o) { outcome = o; });  // used up
    EXPECT_FALSE(ads.OnScreen());
    ads.Pump(4.0);
    EXPECT_EQ(outcome, engine::AdShowOutcome::Failed);
}

}  // namespace

// What one run of the game changes stays with its engine: the next engine starts from the defaults and sees
// only what was saved to the data folder.
#include <gtest/gtest.h>

#include "core/economy/storage_manager.h"
#include "core/flow/game_manager.h"
#include "core/flow/halvex_analytics.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/haptics.h"
#include "engine/core/engine.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen.h"
#include "engine/storage/preferences.h"
#include "kit/lumora_sdk.h"
#include "core/ads/ads_manager.h"
#include "tests/support/temp_folder.h"

using namespace gameplay;

namespace {

TEST(FreshEngine, TwoEnginesInSequenceShareOnlyWhatWasSavedToTheDataFolder) {
    // Declared before both engines, so the folder outlives them and the second can read what the
    // first wrote.
    testsupport::TempFolder data;
    engine::Subscription outlived;
    {
        // The inner block ends the first engine before the second is built. The static accessors
        // such as Preferences::Current work on the engine alive at the time.
        engine::Engine first;
        first.Storage().SetFolder(data.Path());
        engine::Preferences& prefs = engine::Preferences::Current();
        EXPECT_EQ(&prefs, &first.Storage().Prefs());
        prefs.SetInt("saved", 1);
        ASSERT_TRUE(prefs.Save());
        // Set after Save, so it exists in memory alone, and the end of the engine must not write
        // it out.
        prefs.SetInt("unsaved", 2);

        engine::Haptics::Play(engine::HapticPreset::Success);
        engine::Screen::Current().SetResolution(800, 600);
        engine::RenderSettings::Current().fog = true;
        engine::AudioListener::SetVolume(0.25f);
        // All three factors leave their neutral value of 1, so a factor carried over to the next
        // engine would show as 2.
        AdsManager::PowerUps() = {2, 2, 2};
        HalvexAnalytics::OnLevelStart();
        outlived = GameManager::OnGameStateChange().Subscribe([] {});
        StorageManager::OnMoneyAmountChanged().Add([](double) {});
        kit::LumoraSDK::Callbacks().OnInitialized.Add([](bool) {});
    }
    engine::Engine second;
    second.Storage().SetFolder(data.Path());
    const engine::Preferences& prefs = engine::Preferences::Current();
    EXPECT_EQ(prefs.GetInt("saved"), 1);
    EXPECT_FALSE(prefs.HasKey("unsaved"));
    // The level start ran after the Save, so whatever progress it stored went with the first
    // engine.
    EXPECT_FALSE(prefs.HasKey(HalvexAnalytics::kLevelProgressKey));

    EXPECT_TRUE(engine::Haptics::History().empty());
    EXPECT_EQ(engine::Screen::Current().width, 1080);
    EXPECT_EQ(engine::Screen::Current().height, 1920);
    EXPECT_FALSE(engine::RenderSettings::Current().fog);
    EXPECT_EQ(engine::AudioListener::Volume(), 1.0f);
    const PowerUpFactors& powerUps = AdsManager::PowerUps();
    EXPECT_EQ(powerUps.powerUpDamage, 1);
    EXPECT_EQ(powerUps.powerUpXp, 1);
    EXPECT_EQ(powerUps.powerUpRessources, 1);
    EXPECT_FALSE(HalvexAnalytics::Session().countTime);
    EXPECT_TRUE(HalvexAnalytics::Session()._newSession);
    // The handle in outlived still exists here, yet the event has no listeners: the list belongs
    // to the engine, not to the subscriber.
    EXPECT_EQ(GameManager::OnGameStateChange().Count(), 0u);
    EXPECT_EQ(StorageManager::OnMoneyAmountChanged().Count(), 0u);
    EXPECT_EQ(kit::LumoraSDK::Callbacks().OnInitialized.Count(), 0u);
    outlived.Disconnect();  // its event went with the first engine: harmless
}

}  // namespace

// The kit's loading screen over the whole kit: it fills with the tree's progress and closes when the kit is
// ready, or at its time limit.
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/storage/files.h"
#include "engine/ui/image.h"
#include "kit/lm_loading_screen.h"
#include "kit/lm_mediation_manager.h"
#include "kit/lm_settings_store.h"
#include "kit/lm_singleton.h"
#include "tests/kit/kit_fixture.h"
#include "tests/kit/kit_http_server.h"

using namespace kit;

namespace {

// Runs the loading screen on top of the real kit tree and checks its two ways of closing. Build
// creates the modules and the screen in one scene, and the tests then advance frames and read the
// bar, the closed state and the owner's activity. One test closes through readiness, well inside a
// 10 s limit; the other keeps consent unanswered so that only the time limit can close it.
class LoadingScreen : public kittest::KitFixture {
protected:
    LMLoadingScreen* Build(LMLoadingScreen::ProgressMode mode, double maxSeconds) {
        LMLoadingScreen* screen = nullptr;
        KitFixture::Build([&] {
            kit::AddKitModules(*engine::SceneObject::Create("LumoraSDK"));
            engine::SceneObject* panel = engine::SceneObject::Create("Loading");
            screen = panel->AddComponent<LMLoadingScreen>();
            screen->ProgressBar = engine::SceneObject::Create("Bar", panel)->AddComponent<engine::Image>();
            screen->ActionWhenLoaded = LMLoadingScreen::LoadedAction::ClosePanel;
            screen->Mode = mode;
            screen->MaxLoadingTime = maxSeconds;
        });
        return screen;
    }
};

TEST_F(LoadingScreen, ClosesWhenTheKitIsReadyWithItsBarFull) {
    engine::LogCapture capture;
    LMLoadingScreen* screen = Build(LMLoadingScreen::ProgressMode::LoadWithInit, 10.0);
    FramesUntilInitialized();
    Frames(2);
    EXPECT_TRUE(screen->IsClosed());
    EXPECT_FLOAT_EQ(screen->ProgressBar->FillAmount(), 1.0f);
    EXPECT_FALSE(screen->Owner()->ActiveInHierarchy());
    EXPECT_TRUE(capture->ContainsPrefix("[LMLoadingScreen] Loading screen completed in "));
    // Two more frames go by before events.jsonl is read, so that the completion event can reach
    // the file.
    Frames(2);
    const std::string log = engine::FileStore(engine::DataFolder(DataPath())).ReadText("events.jsonl").value_or("");
    EXPECT_NE(log.find(R"("id":"LoadingScreenCompleted")"), std::string::npos);
}

TEST_F(LoadingScreen, ClosesAtItsTimeLimitWhileTheKitWaitsForThePlayer) {
    // Has to come before Build, while no popup exists yet.
    AnswerConsentByHand();  // the popup stays unanswered, so the kit is never ready
    LMLoadingScreen* screen = Build(LMLoadingScreen::ProgressMode::LoadWithTime, 0.5);
    // 15 frames are 0.25 s, half of the 0.5 s limit, hence a fill near 0.5. The 20 frames after
    // that bring the total to about 0.58 s, just past the limit.
    Frames(15);
    EXPECT_FALSE(screen->IsClosed());
    EXPECT_NEAR(screen->ProgressBar->FillAmount(), 0.5f, 0.1f);
    Frames(20);
    EXPECT_TRUE(screen->IsClosed());
    EXPECT_FALSE(kit::LumoraSDK::IsInitialized());
}

// When this launch may show an app-open ad, the screen stays until that ad is over: here it shows at its first
// load (a cold start) and the screen closes only once the ad has closed.
TEST_F(LoadingScreen, WaitsForTheAppOpenAdWhenItsConditionsAllowOne) {
    engine::FileStore(engine::DataFolder(DataPath())).WriteTextAtomic("remote_config.json", R"({"AppOpenFrequency": 1})");
    kit::LMSettingsStore::Current().SetDeployment(
        {{"LMMaxSettings", {{"AppOpenUnitId", "app-open-main"}, {"AppOpenShowAtFirstLaunch", true}}}});
    LMLoadingScreen* screen = Build(LMLoadingScreen::ProgressMode::LoadWithInit, 30.0);
    FramesUntilInitialized();
    Frames(2);
    EXPECT_FALSE(screen->IsClosed());  // the app-open ad is still loading
    ASSERT_TRUE(kittest::FramesUntil(Eng(), [] {
        const auto* mediation = kit::LMSingleton<kit::LMMediationManager>::Find();
        return mediation && mediation->IsShowing(kit::LMAdType::AppOpen);
    }, 5.0));
    Frames(2);
    EXPECT_FALSE(screen->IsClosed());  // on the screen: still waited for
    EXPECT_TRUE(kittest::FramesUntil(Eng(), [&] { return screen->IsClosed(); }, 10.0));
    const auto* mediation = kit::LMSingleton<kit::LMMediationManager>::Find();
    EXPECT_FALSE(mediation->IsShowing(kit::LMAdType::AppOpen));
}

}  // namespace

/*
 * Decides each frame whether loading is over, then closes once. OnStart takes the start time and
 * subscribes to the kit and to the app-open ad; those handlers only set flags, and OnFrame reads
 * them to move the bar and to call Close.
 */
#include "kit/lm_loading_screen.h"

#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/log/log.h"
#include "engine/ui/image.h"
#include "kit/lm_analytics.h"
#include "kit/lm_core.h"
#include "kit/lm_mediation_manager.h"
#include "kit/lm_singleton.h"
#include "kit/lumora_sdk.h"

namespace kit {

void LMLoadingScreen::OnStart() {
    startTime_ = engine::Time::UnscaledTime();
    // The kit may have finished before this screen started, and the subscription below would not
    // tell of that.
    kitReady_ = LumoraSDK::IsInitialized();
    initialized_ = LumoraSDK::Callbacks().OnInitialized.Subscribe([this](bool) { kitReady_ = true; });
    if (LMMediationManager* mediation = LMSingleton<LMMediationManager>::Find()) {
        LMMediationCallbacks& events = mediation->Events();
        appOpen_.push_back(events.OnAppOpenLoaded.Subscribe([this] { OnAppOpenEvent(true); }));
        appOpen_.push_back(events.OnAppOpenLoadFailed.Subscribe([this] { OnAppOpenEvent(false); }));
        appOpen_.push_back(events.OnAppOpenClosed.Subscribe([this] { OnAppOpenEvent(false); }));
    }
}

void LMLoadingScreen::OnAppOpenEvent(bool loaded) {
    // A loaded ad that went on the screen at once is waited for until it closes.
    const LMMediationManager* mediation = LMSingleton<LMMediationManager>::Find();
    if (loaded && mediation && mediation->IsShowing(LMAdType::AppOpen)) return;
    appOpenOver_ = true;
}

// Asked again on each frame once the kit is ready, so the wait also ends when the conditions stop
// allowing an ad. Without a mediation manager there is no wait.
bool LMLoadingScreen::WaitsForTheAppOpenAd() const {
    if (appOpenOver_) return false;
    const LMMediationManager* mediation = LMSingleton<LMMediationManager>::Find();
    return mediation && mediation->AppOpenConditionsAllowAnAd();
}

void LMLoadingScreen::OnFrame() {
    if (closed_) return;
    const double elapsed = engine::Time::UnscaledTime() - startTime_;
    if (ProgressBar) {
        // With the default limit of 10 seconds, 2.5 seconds passed fill a quarter of the bar.
        double progress = elapsed / MaxLoadingTime;
        if (Mode == ProgressMode::LoadWithInit) {
            LMCore* core = LMSingleton<LMCore>::Find();
            progress = core && core->TotalSubModules() > 0 ? core->TotalSubModulesCompleted() / core->TotalSubModules() : 0.0;
        }
        ProgressBar->SetFillAmount(static_cast<float>(progress));
    }
    // With UseWatchdog off, only the first condition can close the screen, however long the kit
    // takes.
    if ((kitReady_ && !WaitsForTheAppOpenAd()) || (UseWatchdog && elapsed >= MaxLoadingTime)) Close();
}

void LMLoadingScreen::Close() {
    // Set before anything else, so that OnFrame does no further work and the closing steps run
    // once.
    closed_ = true;
    initialized_ = {};
    appOpen_.clear();
    LMAnalytics::NewDesignEvent("LoadingScreenCompleted", 0);
    std::ostringstream seconds;
    seconds << engine::Time::UnscaledTime() - startTime_;
    engine::Log::Info("[LMLoadingScreen] Loading screen completed in " + seconds.str() + " seconds.");
    if (ActionWhenLoaded == LoadedAction::ClosePanel) {
        Owner()->SetActive(false);
        return;
    }
    engine::SceneManager& scenes = engine::Engine::Current().Scenes();
    // From build index 0 this asks for scene 1; with no active scene it asks for 0. An index that
    // is not registered loads nothing, and the current scene stays.
    const int next = scenes.ActiveScene() ? scenes.ActiveScene()->BuildIndex() + 1 : 0;
    if (scenes.IsRegistered(next)) scenes.LoadScene(next);
}

}  // namespace kit

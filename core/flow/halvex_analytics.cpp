/*
 * Drives the held scene load and sends the level events. OnStart listens for the kit and begins
 * the load, and LoadingProgress then polls it once a frame until it is done. OnFrame adds up play
 * time in the session record between OnLevelStart and OnLevelComplete. Both of these read the
 * stored level afresh, so the preference is the source and the session holds a copy.
 */
#include "core/flow/halvex_analytics.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/log/log.h"
#include "engine/storage/preferences.h"
#include "engine/text/number_format.h"
#include "kit/lm_analytics.h"
#include "kit/lumora_sdk.h"

namespace gameplay {

AnalyticsSession& HalvexAnalytics::Session() {
    return engine::Engine::Current().Services().Get<AnalyticsSession>();
}

void HalvexAnalytics::Init() { engine::SceneObject::DontDestroyOnLoad(Owner()); }

void HalvexAnalytics::OnStart() {
    // The callback captures this, so OnDestroy has to disconnect it. Its bool is ignored: a report
    // with either value ends the wait.
    kitSubscription_ = kit::LumoraSDK::Callbacks().OnInitialized.Subscribe([this](bool) { m_LMInitialized = true; });
    StartBackgroundLoad();
}

void HalvexAnalytics::OnDestroy() { kitSubscription_.Disconnect(); }

void HalvexAnalytics::OnFrame() {
    AnalyticsSession& session = Session();
    if (session.countTime) session.timeSpend += engine::Time::DeltaTime();
}

void HalvexAnalytics::OnApplicationFocus(bool focused) {
    if (focused) Session()._newSession = false;
}

void HalvexAnalytics::Initialize() {
    if (_asyncOperation) {
        _asyncOperation->SetAllowSceneActivation(true);
        return;
    }
    if (loadScene) StartBackgroundLoad();
}

void HalvexAnalytics::StartBackgroundLoad() {
    if (_asyncOperation) return;  // one background load per run
    _asyncOperation = engine::Engine::Current().Scenes().LoadSceneAsync(kMainSceneIndex);
    _asyncOperation->SetAllowSceneActivation(false);
    StartRoutine(LoadingProgress());
}

engine::Routine HalvexAnalytics::LoadingProgress() {
    std::shared_ptr<engine::AsyncOperation> op = _asyncOperation;
    while (!op->IsDone()) {
        // Raw progress is rescaled so that 0.9 fills the bar; 0.45, for example, shows as 50%.
        const float p = std::clamp(op->Progress() / 0.9f, 0.0f, 1.0f);
        if (engine::Slider* slider = loadingSlider.Get()) slider->SetValue(p);
        if (engine::Text* text = loadingText.Get())
            text->SetText("Loading: " + std::to_string(static_cast<int>(p * 100.0f)) + "%");
        m_WaitingTime += engine::Time::DeltaTime();
        // This tests the rescaled value, so it is met from a raw progress of 0.81. The last
        // condition keeps the log line and the release from repeating, also when Initialize has
        // already allowed activation.
        if (p >= 0.9f && (m_LMInitialized || m_WaitingTime > MaxWaitingTime) && !op->AllowSceneActivation()) {
            engine::Log::Info("Loading Time : " + engine::NumberFormat::Format(m_WaitingTime, ""));
            op->SetAllowSceneActivation(true);
        }
        co_await engine::NextFrame{};
    }
}

void HalvexAnalytics::OnLevelStart() {
    AnalyticsSession& session = Session();
    session.timeSpend = 0;
    session.countTime = true;
    engine::Preferences& prefs = engine::Preferences::Current();
    session.level_progress = prefs.GetInt(kLevelProgressKey, 0);
    // The event goes out before a missing key is filled in, so the first start reports 0 and
    // leaves 1 stored.
    CustomEvent("level_start", static_cast<float>(session.level_progress));
    if (!prefs.HasKey(kLevelProgressKey)) {
        session.level_progress = 1;
        prefs.SetInt(kLevelProgressKey, 1);
    }
}

void HalvexAnalytics::OnLevelComplete(bool win) {
    AnalyticsSession& session = Session();
    session.countTime = false;
    engine::Preferences& prefs = engine::Preferences::Current();
    session.level_progress = prefs.GetInt(kLevelProgressKey, 0);
    engine::Log::Info((win ? "Win! Level : " : "Fail! Level : ") + std::to_string(session.level_progress));
    // The event carries the level just played, before the increment: winning level 3 sends 3 and
    // stores 4, while a loss leaves the stored level at 3.
    CustomEvent("level_finished", static_cast<float>(session.level_progress));
    if (win) {
        ++session.level_progress;
        prefs.SetInt(kLevelProgressKey, session.level_progress);
    }
}

void HalvexAnalytics::CustomEvent(const std::string& eventName, float value) {
    kit::LMAnalytics::NewDesignEvent(eventName, value);
}

void HalvexAnalytics::CustomEvent(const std::string& eventName, const std::map<std::string, double>& fields) {
    kit::LMAnalytics::NewDesignEvent(eventName, fields, 0);
}

}  // namespace gameplay

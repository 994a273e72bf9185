#pragma once
// The boot loader and the game's analytics facade. Kept across scene loads, it loads the main scene (build
// index 1) in the background with activation held, shows the loading percentage, and lets the scene activate
// once loading is nearly done and either the kit has reported its module tree or MaxWaitingTime has passed.
// The level-progress events are static and usable without the loader object; what they count lives in the
// running engine's session record.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/flow/analytics_session.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "library/behaviour_singleton.h"

namespace gameplay {

class HalvexAnalytics : public studio::BehaviourSingleton<HalvexAnalytics> {
public:
    static constexpr std::string_view kTypeName = "HalvexAnalytics";
    static constexpr std::string_view kLevelProgressKey = "level_progress";
    static constexpr int kMainSceneIndex = 1;

    static AnalyticsSession& Session();

    bool loadScene = true;
    engine::Ref<engine::Slider> loadingSlider;
    engine::Ref<engine::Text> loadingText;
    float MaxWaitingTime = 10;
    int32_t conversionValue = 0;

    static void OnLevelStart();
    static void OnLevelComplete(bool win);
    static void CustomEvent(const std::string& eventName, float value);
    static void CustomEvent(const std::string& eventName, const std::map<std::string, double>& fields);
    static void NewDesignEvent(const std::string&, float) {}
    static void NewDesignEvent(const std::string&, const std::map<std::string, double>&) {}
    static void UpdateConversionValue(int32_t) {}

    // The answer to the platform's tracking-permission prompt: allows the pending load to activate, or starts
    // the background load when none is pending and `loadScene` is set. It never starts a second load.
    void Initialize();

    float WaitingTime() const { return m_WaitingTime; }
    bool KitInitialized() const { return m_LMInitialized; }
    const std::shared_ptr<engine::AsyncOperation>& PendingLoad() const { return _asyncOperation; }

protected:
    void Init() override;
    void OnStart() override;
    void OnFrame() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    void StartBackgroundLoad();
    engine::Routine LoadingProgress();

    float m_WaitingTime = 0;
    bool m_LMInitialized = false;
    std::shared_ptr<engine::AsyncOperation> _asyncOperation;
    engine::Subscription kitSubscription_;
};

}  // namespace gameplay

#pragma once
// The ads-mediation module ("ApplovinMax"): starts the mediation service with the settings' "SdkKey" and
// the consent state, creates the rewarded, interstitial and banner units of the settings' unit ids
// ("RewardedUnitId", "InterstitialUnitId", "BannerUnitId", "MrecUnitId", "AppOpenUnitId"), completes with the service's answer and loads the
// ads once it and consent have completed. Carries out the manager's show and hide requests. Every answer of the
// service reaches the kit on the main thread, in this module's frame.
#include <memory>
#include <string_view>
#include <vector>

#include "kit/lm_ad_unit.h"
#include "kit/lm_main_thread_queue.h"
#include "kit/lm_max_load_event_sender.h"
#include "kit/lm_module_abstract.h"

namespace kit {

class LMMax : public LMModuleAbstract<LMMax> {
public:
    static constexpr std::string_view kTypeName = "LMMax";
    ~LMMax() override;

    std::string EventName() const override { return "ApplovinMax"; }
    std::string RemoteConfigKey() const override { return "LMApplovinMax"; }
    std::string SettingsClassName() const override { return "LMMaxSettings"; }
    LMModule* Parent() const override;

    LMAdUnit* DefaultUnit(LMAdType kind) const;
    const LMMaxLoadEventSender& LoadEvents() const { return loadEvents_; }

protected:
    void InitializeCallbacks() override;
    void OnAwake() override;
    void InitializeModule() override;
    void OnFrame() override;

private:
    void LoadAllWhenReady();
    void HideAll(LMAdType kind);
    // The unit of `kind` with `unitId`, else the default unit of that kind (null when there is none).
    LMAdUnit* UnitFor(LMAdType kind, const std::string& unitId) const;
    void Show(LMAdType kind, const std::string& unitId, const std::function<void(bool)>& callback, const std::string& placement);
    // An app-open chance: at the app-open unit's first load (cold start) and at each resume.
    void TryAppOpen(bool coldStart);
    void OnApplicationPause(bool paused) override;

    std::shared_ptr<LMMainThreadQueue> queue_ = std::make_shared<LMMainThreadQueue>();
    std::vector<std::unique_ptr<LMAdUnit>> units_;
    LMMaxLoadEventSender loadEvents_;
    bool consentComplete_ = false;
    bool appOpenLoadedOnce_ = false;
};

}  // namespace kit

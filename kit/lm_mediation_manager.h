#pragma once
// The mediation module ("Mediation"): the registry of ad units, readiness per ad kind, the show requests and the
// app-open conditions. Starts on the root's Initialization and completes at once; its mediation module does
// the work.
//
// An app-open chance shows only when every condition holds: the frequency (remote "AppOpenFrequency", kept in
// the preference of that name: 0 never, f lets every f-th chance pass), the first-launch rule (session number
// at least "AppOpenFirstSession"), the cold-start rule for the chance at launch (on the first launch the ad's
// own flag, afterwards "AppOpenColdStart"), the cool-down (no interstitial yet, or the seconds since the last
// one plus the ad's own offset at least "AppOpenCoolDown", kept in the preference of that name) and every
// condition added with AddAppOpenCondition.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/instance_registry.h"
#include "kit/lm_ad_unit.h"
#include "kit/lm_mediation_callbacks.h"
#include "kit/lm_module_abstract.h"

namespace kit {

class LMMediationManager : public LMModuleAbstract<LMMediationManager, LMMediationCallbacks> {
public:
    static constexpr std::string_view kTypeName = "LMMediationManager";
    static constexpr bool kListsInstances = true;  // asked for every frame

    std::string EventName() const override { return "Mediation"; }
    std::string RemoteConfigKey() const override { return "LMMediation"; }
    std::string SettingsClassName() const override { return "LMMediationSettings"; }
    LMModule* Parent() const override;

    static constexpr const char* RC_APP_OPEN_FREQUENCY = "AppOpenFrequency";
    static constexpr const char* RC_APP_OPEN_COOL_DOWN = "AppOpenCoolDown";
    static constexpr const char* RC_APP_OPEN_FIRST_SESSION = "AppOpenFirstSession";
    static constexpr const char* RC_APP_OPEN_COLD_START = "AppOpenColdStart";

    void RegisterAdUnit(LMAdUnit* unit) { units_.push_back(unit); }
    void UnregisterAdUnit(LMAdUnit* unit) { std::erase(units_, unit); }
    bool IsReady(LMAdType kind) const;
    bool IsShowing(LMAdType kind) const;
    void ShowRewarded(const std::string& unitId, std::function<void(bool)> callback, const std::string& placement);
    void ShowInterstitial(const std::string& unitId, std::function<void(bool)> callback, const std::string& placement);
    void ShowAppOpen(const std::string& unitId, std::function<void(bool)> callback, const std::string& placement);
    void ShowBanner(const std::string& unitId, const std::string& placement);
    void HideBanner();
    void ShowMrec(const std::string& unitId, std::function<void(bool)> callback, const std::string& placement);
    void HideMrec();

    void AddAppOpenCondition(std::function<bool()> condition) { appOpenConditions_.push_back(std::move(condition)); }
    // One app-open chance: whether it may show. `coldStart` is the chance at launch; `firstLaunchFlag` the ad's
    // own cold-start answer on the first launch; `offsetSeconds` the ad's own cool-down offset.
    bool AppOpenChance(bool coldStart, bool firstLaunchFlag, double offsetSeconds);
    // Whether this launch may show app-open ads at all (a frequency above 0, a session from the first one on),
    // without taking a chance.
    bool AppOpenConditionsAllowAnAd() const;
    // Game seconds since the last interstitial closed; negative while none has.
    double TimeSinceLastInterstitial() const;
    void NoteInterstitialClosed();

protected:
    void InitializeCallbacks() override;
    void OnAwake() override;
    void InitializeModule() override { InitializationComplete(true); }

private:
    void Request(const char* what, const std::function<void()>& raise);

    engine::InstanceListing<LMMediationManager> listing_{this};
    std::vector<LMAdUnit*> units_;
    std::vector<std::function<bool()>> appOpenConditions_;
    std::int64_t appOpenChances_ = 0;
    std::optional<double> lastInterstitial_;
};

}  // namespace kit

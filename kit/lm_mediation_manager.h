#pragma once
// The mediation module ("Mediation"): the registry of ad units, readiness per ad kind and the show requests.
// Starts on the root's Initialization and completes at once; its mediation module does the work.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/lm_ad_unit.h"
#include "kit/lm_mediation_callbacks.h"
#include "kit/lm_module.h"

namespace kit {

class LMMediationManager : public LMModule {
public:
    static constexpr std::string_view kTypeName = "LMMediationManager";
    LMMediationManager() : LMModule(std::make_unique<LMMediationCallbacks>()) {}

    std::string EventName() const override { return "Mediation"; }
    std::string RemoteConfigKey() const override { return "LMMediation"; }
    std::string SettingsClassName() const override { return "LMMediationSettings"; }
    LMModule* Parent() const override;
    LMMediationCallbacks& Events() { return static_cast<LMMediationCallbacks&>(Callbacks()); }

    void RegisterAdUnit(LMAdUnit* unit) { units_.push_back(unit); }
    void UnregisterAdUnit(LMAdUnit* unit) { std::erase(units_, unit); }
    bool IsReady(LMAdType kind) const;
    void ShowRewarded(const std::string& unitId, std::function<void(bool)> callback, const std::string& placement);

protected:
    void InitializeCallbacks() override;
    void OnAwake() override;
    void InitializeModule() override { InitializationComplete(true); }

private:
    std::vector<LMAdUnit*> units_;
};

}  // namespace kit

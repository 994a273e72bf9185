#include "kit/lm_mediation_manager.h"

#include <algorithm>
#include <exception>

#include "kit/lm_core.h"
#include "kit/lm_remote_config_table.h"

namespace kit {

LMModule* LMMediationManager::Parent() const { return LMCore::Instance(); }

void LMMediationManager::InitializeCallbacks() { StartOnInitializationOf(*LMCore::Instance()); }

void LMMediationManager::OnAwake() {
    LMRemoteConfigTable& table = LMRemoteConfigTable::Current();
    table.AddDefaultValue("AppOpenFrequency", 0, LMRemoteRange{0, 1e6});
    table.AddDefaultValue("AppOpenCoolDown", 10, LMRemoteRange{0, 1e6});
    table.AddDefaultValue("AppOpenFirstSession", 1, LMRemoteRange{0, 1e6});
    table.AddDefaultValue("AppOpenColdStart", 1, LMRemoteRange{0, 1});
}

bool LMMediationManager::IsReady(LMAdType kind) const {
    return std::any_of(units_.begin(), units_.end(), [kind](LMAdUnit* u) { return u->Kind() == kind && u->IsReady(); });
}

void LMMediationManager::ShowRewarded(const std::string& unitId, std::function<void(bool)> callback,
                                      const std::string& placement) {
    try {
        Events().OnShowRewardedRequest.Raise(unitId, callback, placement);
    } catch (const std::exception& e) {
        LogCritical({std::string("An exception was raised while Showing Rewarded Ad :") + e.what() + "\n"});
    }
}

}  // namespace kit

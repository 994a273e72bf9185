#include "kit/lm_gdpr_manager.h"

#include "kit/lm_remote_config_table.h"
#include "kit/lm_singleton.h"
#include "kit/lm_user_consent_manager.h"

namespace kit {

LMModule* LMGDPRManager::Parent() const { return LMSingleton<LMUserConsentManager>::Instance(); }

void LMGDPRManager::InitializeCallbacks() {
    InitWithoutTimer();
}

void LMGDPRManager::OnAwake() {
    LMRemoteConfigTable::Current().AddDefaultValue("GdprType", 0, LMRemoteRange{0, 2});
    LMRemoteConfigTable::Current().AddDefaultValue("GdprDisplay", 0, LMRemoteRange{0, 1e6});
}

void LMGDPRManager::InitializeModule() {
    InitializationComplete(true);
}

}  // namespace kit

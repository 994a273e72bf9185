#include "kit/lm_att_manager.h"

#include "kit/lm_singleton.h"
#include "kit/lm_user_consent_manager.h"

namespace kit {

LMModule* LMATTManager::Parent() const { return LMSingleton<LMUserConsentManager>::Instance(); }

void LMATTManager::InitializeCallbacks() {
    InitWithoutTimer();
}

void LMATTManager::InitializeModule() {
    InitializationComplete(true);
}

}  // namespace kit

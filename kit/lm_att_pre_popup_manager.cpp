/*
 * Hangs this step under the user consent manager and reports success as soon as its initialization
 * runs, without waiting.
 */
#include "kit/lm_att_pre_popup_manager.h"

#include "kit/lm_singleton.h"
#include "kit/lm_user_consent_manager.h"

namespace kit {

LMModule* LMATTPrePopupManager::Parent() const { return LMSingleton<LMUserConsentManager>::Instance(); }

void LMATTPrePopupManager::InitializeCallbacks() {
    InitWithoutTimer();
}

void LMATTPrePopupManager::InitializeModule() {
    InitializationComplete(true);
}

}  // namespace kit

/*
 * Ties the attribution module to the root as its parent and starts it once user consent completes.
 */
#include "kit/lm_mmp_manager.h"

#include "kit/lm_core.h"
#include "kit/lm_singleton.h"
#include "kit/lm_user_consent.h"

namespace kit {

LMMMPCallbacks& LMMMP::Callbacks() { return LMSingleton<LMMMPManager>::Instance()->Events(); }

LMModule* LMMMPManager::Parent() const { return LMSingleton<LMCore>::Instance(); }

void LMMMPManager::InitializeCallbacks() {
    // Keep holds the subscription until Clear drops it.
    Keep(LMUserConsent::OnComplete().Subscribe([this] { Initialize(); }));
}

void LMMMPManager::InitializeModule() {
    InitializationComplete(true);
}

}  // namespace kit

#include "kit/lm_custom_gdpr.h"

#include "kit/lm_gdpr_manager.h"
#include "kit/lm_singleton.h"

namespace kit {

LMModule* LMCustomGDPR::Parent() const { return LMSingleton<LMGDPRManager>::Instance(); }

void LMCustomGDPR::InitializeCallbacks() {
    StartOnInitializationOf(*LMSingleton<LMGDPRManager>::Instance());
}

void LMCustomGDPR::InitializeModule() {
    InitializationComplete(true);
}

}  // namespace kit

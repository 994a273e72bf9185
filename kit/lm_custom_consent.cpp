/*
 * Places the consent step under the privacy manager, starts it on that manager's initialization
 * and reports success at once, without waiting for an answer.
 */
#include "kit/lm_custom_consent.h"

#include "kit/lm_gdpr_manager.h"
#include "kit/lm_singleton.h"

namespace kit {

LMModule* LMCustomConsent::Parent() const { return LMSingleton<LMGDPRManager>::Instance(); }

void LMCustomConsent::InitializeCallbacks() {
    StartOnInitializationOf(*LMSingleton<LMGDPRManager>::Instance());
}

void LMCustomConsent::InitializeModule() {
    InitializationComplete(true);
}

}  // namespace kit

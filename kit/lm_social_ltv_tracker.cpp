/*
 * Completes successfully as soon as it is started, which is tied to LMSocial having completed; it
 * does no other work when it starts.
 */
#include "kit/lm_social_ltv_tracker.h"

#include "kit/lm_mmp_manager.h"
#include "kit/lm_singleton.h"
#include "kit/lm_social.h"

namespace kit {

LMModule* LMSocialLtvTracker::Parent() const { return LMSingleton<LMMMPManager>::Instance(); }

void LMSocialLtvTracker::InitializeCallbacks() {
    StartOnInitializedOf(*LMSingleton<LMSocial>::Instance());
}

void LMSocialLtvTracker::InitializeModule() {
    InitializationComplete(true);
}

}  // namespace kit

#include "kit/lm_facebook_ltv_tracker.h"

#include "kit/lm_mmp_manager.h"
#include "kit/lm_singleton.h"
#include "kit/lm_facebook.h"

namespace kit {

LMModule* LMFacebookLtvTracker::Parent() const { return LMSingleton<LMMMPManager>::Instance(); }

void LMFacebookLtvTracker::InitializeCallbacks() {
    StartOnInitializedOf(*LMSingleton<LMFacebook>::Instance());
}

void LMFacebookLtvTracker::InitializeModule() {
    InitializationComplete(true);
}

}  // namespace kit

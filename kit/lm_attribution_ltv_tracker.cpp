/*
 * Hangs the tracker under the MMP manager but starts it from the attribution module, so its place
 * in the tree and its starting signal come from two different modules.
 */
#include "kit/lm_attribution_ltv_tracker.h"

#include "kit/lm_attribution.h"
#include "kit/lm_mmp_manager.h"
#include "kit/lm_remote_config_table.h"
#include "kit/lm_singleton.h"

namespace kit {

LMModule* LMAttributionLtvTracker::Parent() const { return LMSingleton<LMMMPManager>::Instance(); }

void LMAttributionLtvTracker::InitializeCallbacks() {
    StartOnInitializedOf(*LMSingleton<LMAttribution>::Instance());
}

void LMAttributionLtvTracker::OnAwake() {
    LMRemoteConfigTable::Current().AddDefaultValue("Attribution_LTV_Threshold", 0, LMRemoteRange{0, 1});
}

void LMAttributionLtvTracker::InitializeModule() {
    InitializationComplete(true);
}

}  // namespace kit

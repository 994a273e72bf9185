#include "kit/lm_adjust_ltv_tracker.h"

#include "kit/lm_adjust.h"
#include "kit/lm_mmp_manager.h"
#include "kit/lm_remote_config_table.h"
#include "kit/lm_singleton.h"

namespace kit {

LMModule* LMAdjustLtvTracker::Parent() const { return LMSingleton<LMMMPManager>::Instance(); }

void LMAdjustLtvTracker::InitializeCallbacks() {
    StartOnInitializedOf(*LMSingleton<LMAdjust>::Instance());
}

void LMAdjustLtvTracker::OnAwake() {
    LMRemoteConfigTable::Current().AddDefaultValue("Adjust_LTV_Threshold", 0, LMRemoteRange{0, 1});
}

void LMAdjustLtvTracker::InitializeModule() {
    InitializationComplete(true);
}

}  // namespace kit

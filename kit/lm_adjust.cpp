#include "kit/lm_adjust.h"

#include "engine/core/engine.h"
#include "engine/services/attribution_service.h"
#include "kit/lm_mmp_manager.h"
#include "kit/lm_remote_config_table.h"
#include "kit/lm_singleton.h"

namespace kit {

LMModule* LMAdjust::Parent() const { return LMSingleton<LMMMPManager>::Instance(); }

void LMAdjust::InitializeCallbacks() {
    StartOnInitializationOf(*LMSingleton<LMMMPManager>::Instance());
}

void LMAdjust::OnAwake() {
    LMRemoteConfigTable& table = LMRemoteConfigTable::Current();
    table.AddDefaultValue("AdjustSandbox", 0, LMRemoteRange{0, 1});
    table.AddDefaultValue("RevenueEventFrequency", 1, LMRemoteRange{1, 1e6});
    table.AddDefaultValue("RevenueAmountMultiplier", 1, LMRemoteRange{0, 1e6});
    table.AddDefaultValue("RevenueAmountIncrementer", 0, LMRemoteRange{-1e6, 1e6});
}

void LMAdjust::InitializeModule() {
    if (auto* port = engine::Engine::Current().Services().Find<engine::AttributionService>())
        port->Start(Settings()->Text("AppToken"), LMRemoteConfigTable::Current().GetBooleanValue("AdjustSandbox"));
    InitializationComplete(true);
}

}  // namespace kit

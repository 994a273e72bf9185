#include "kit/lm_facebook.h"

#include "engine/core/engine.h"
#include "engine/services/social_service.h"
#include "kit/lm_mmp_manager.h"
#include "kit/lm_remote_config_table.h"
#include "kit/lm_singleton.h"

namespace kit {

LMModule* LMFacebook::Parent() const { return LMSingleton<LMMMPManager>::Instance(); }

void LMFacebook::InitializeCallbacks() {
    StartOnInitializationOf(*LMSingleton<LMMMPManager>::Instance());
}

void LMFacebook::OnAwake() {
    LMRemoteConfigTable& table = LMRemoteConfigTable::Current();
    table.AddDefaultValue("FBRevenueEventFrequency", 1, LMRemoteRange{1, 1e6});
    table.AddDefaultValue("FBRevenueAmountMultiplier", 1, LMRemoteRange{0, 1e6});
    table.AddDefaultValue("FBRevenueAmountIncrementer", 0, LMRemoteRange{-1e6, 1e6});
    table.AddDefaultValue("FBRevenueMinValue", 0.01, LMRemoteRange{0, 1e6});
}

void LMFacebook::InitializeModule() {
    auto* port = engine::Engine::Current().Services().Find<engine::SocialService>();
    if (!port) {
        InitializationComplete(false);
        return;
    }
    port->Initialize(Settings()->Text("AppId"), Settings()->Text("ClientToken"),
                     [this](bool started) { InitializationComplete(started); });
}

}  // namespace kit

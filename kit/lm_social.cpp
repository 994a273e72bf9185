/*
 * Runs the social service as a module under the attribution manager and passes the service's
 * answer on as the module's own result. The remote defaults are registered in OnAwake, apart from
 * the service start in InitializeModule.
 */
#include "kit/lm_social.h"

#include "engine/core/engine.h"
#include "engine/services/social_service.h"
#include "kit/lm_mmp_manager.h"
#include "kit/lm_remote_config_table.h"
#include "kit/lm_singleton.h"

namespace kit {

LMModule* LMSocial::Parent() const { return LMSingleton<LMMMPManager>::Instance(); }

void LMSocial::InitializeCallbacks() {
    StartOnInitializationOf(*LMSingleton<LMMMPManager>::Instance());
}

void LMSocial::OnAwake() {
    LMRemoteConfigTable& table = LMRemoteConfigTable::Current();
    table.AddDefaultValue("SocialRevenueEventFrequency", 1, LMRemoteRange{1, 1e6});
    table.AddDefaultValue("SocialRevenueAmountMultiplier", 1, LMRemoteRange{0, 1e6});
    table.AddDefaultValue("SocialRevenueAmountIncrementer", 0, LMRemoteRange{-1e6, 1e6});
    table.AddDefaultValue("SocialRevenueMinValue", 0.01, LMRemoteRange{0, 1e6});
}

void LMSocial::InitializeModule() {
    // Without a registered service the module completes as failed at once, so its completion is
    // still reported.
    auto* port = engine::Engine::Current().Services().Find<engine::SocialService>();
    if (!port) {
        InitializationComplete(false);
        return;
    }
    // The callback keeps a bare this, so the module has to be alive when the service answers.
    port->Initialize(Settings()->Text("AppId"), Settings()->Text("ClientToken"),
                     [this](bool started) { InitializationComplete(started); });
}

}  // namespace kit

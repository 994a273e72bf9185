#include "kit/lm_google_ump.h"

#include "engine/core/engine.h"
#include "engine/services/consent_service.h"
#include "kit/lm_gdpr_manager.h"
#include "kit/lm_remote_config_table.h"
#include "kit/lm_singleton.h"

namespace kit {

LMModule* LMGoogleUMP::Parent() const { return LMSingleton<LMGDPRManager>::Instance(); }

void LMGoogleUMP::InitializeCallbacks() {
    StartOnInitializationOf(*LMSingleton<LMGDPRManager>::Instance());
}

void LMGoogleUMP::InitializeModule() {
    auto* port = engine::Engine::Current().Services().Find<engine::ConsentService>();
    if (LMRemoteConfigTable::Current().GetIntValue("GdprType") != 2 || !port) {
        InitializationComplete(true);  // the kit's own form is the one in use
        return;
    }
    port->RequestConsent(Settings()->Flag("TestMode", false),
                         [this](bool, engine::ConsentAnswer) { InitializationComplete(true); });
}

}  // namespace kit

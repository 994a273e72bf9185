#include "kit/lm_adjust_purchase_tracker.h"

#include "engine/core/engine.h"
#include "engine/services/store_service.h"
#include "kit/lm_mmp_manager.h"
#include "kit/lm_remote_config_table.h"
#include "kit/lm_singleton.h"

namespace kit {

LMModule* LMAdjustPurchaseTracker::Parent() const { return nullptr; }

void LMAdjustPurchaseTracker::InitializeCallbacks() {
    StartOnInitializedOf(*LMSingleton<LMMMPManager>::Instance());
}

void LMAdjustPurchaseTracker::OnAwake() {
    LMRemoteConfigTable::Current().AddDefaultValue("TrackAdjustPurchaseWithRevenue", 0, LMRemoteRange{0, 1});
}

void LMAdjustPurchaseTracker::InitializeModule() {
    auto* port = engine::Engine::Current().Services().Find<engine::StoreService>();
    if (!port) {
        InitializationComplete(false);
        return;
    }
    port->Initialize([this, port](bool started) {
        if (started) port->SetPurchaseListener([](const engine::StorePurchase&) {});
        InitializationComplete(started);
    });
}

}  // namespace kit

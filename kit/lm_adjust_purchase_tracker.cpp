/*
 * Reports store purchases to analytics and to the attribution service. InitializeModule registers
 * a purchase listener once the store has started, and each purchase then goes through
 * OnPurchaseSucceeded to Track. Track needs a product binding with a token and keeps a list of
 * reported products in memory to hold back repeats.
 */
#include "kit/lm_adjust_purchase_tracker.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/services/attribution_service.h"
#include "kit/lm_adjust.h"
#include "kit/lm_analytics.h"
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

// An entry without a token is still returned with an empty one, and Track then treats it like a
// missing binding.
std::vector<LMAdjustProductBinding> LMAdjustPurchaseTracker::ProductBindings() const {
    std::vector<LMAdjustProductBinding> out;
    if (const LMModuleSettings* s = Settings())
        if (auto it = s->values.find("ProductBindings"); it != s->values.end() && it->is_array())
            for (const auto& b : *it)
                if (b.is_object()) out.push_back({b.value("Product", std::string()), b.value("AdjustToken", std::string())});
    return out;
}

void LMAdjustPurchaseTracker::InitializeModule() {
    trackWithRevenue_ = LMRemoteConfigTable::Current().GetBooleanValue("TrackAdjustPurchaseWithRevenue");
    Log({std::string("Track with revenue : ") + (trackWithRevenue_ ? "True" : "False")});
    auto* store = engine::Engine::Current().Services().Find<engine::StoreService>();
    // The listener is registered once, even if the module is initialized again.
    if (store && !listening_) {
        listening_ = true;
        store->Initialize([this, store](bool started) {
            if (started) store->SetPurchaseListener([this](const engine::StorePurchase& p) { OnPurchaseSucceeded(p); });
        });
    }
    // The outcome mirrors LMAdjust: if it is absent or not initialized, this module completes with
    // failure, though the store listener is still set up.
    LMAdjust* adjust = LMSingleton<LMAdjust>::Find();
    InitializationComplete(adjust && adjust->IsInitialized());
}

void LMAdjustPurchaseTracker::OnPurchaseSucceeded(const engine::StorePurchase& purchase) {
    auto* attribution = engine::Engine::Current().Services().Find<engine::AttributionService>();
    // Sent before the checks in Track, so repeated purchases and products without a binding still
    // appear in analytics. The id is empty when there is no attribution service.
    LMAnalytics::NewDesignEvent("ProductPurchased:" + purchase.productId,
                                engine::AnalyticsFields{{"AdjustID", attribution ? attribution->Adid() : std::string()}}, 0);
    Track(purchase);
}

void LMAdjustPurchaseTracker::Track(const engine::StorePurchase& purchase) {
    const std::string& id = purchase.productId;
    const auto bindings = ProductBindings();
    // The product id must match exactly, and the first of several bindings for one product wins.
    auto binding = std::find_if(bindings.begin(), bindings.end(), [&](const auto& b) { return b.Product == id; });
    if (binding == bindings.end() || binding->AdjustToken.empty()) {
        LogError({"PurchaseSucceededEvent not tracked : token is missing for product " + id});
        return;
    }
    // Compares product ids, not transactions: a second purchase of the same product in one run is
    // held back even with a new transaction id. The list starts empty in the next run.
    if (std::find(purchaseTracked_.begin(), purchaseTracked_.end(), id) != purchaseTracked_.end()) {
        LogWarning({"PurchaseSucceededEvent not tracked : already tracked for product " + id});
        return;
    }
    engine::AttributionEvent event{binding->AdjustToken, std::nullopt, "", id, purchase.transactionId};
    // Without the remote flag the revenue stays unset, so the event carries only the token,
    // product and transaction.
    if (trackWithRevenue_) {
        event.revenue = purchase.price;
        event.currency = purchase.currency;
    }
    if (auto* port = engine::Engine::Current().Services().Find<engine::AttributionService>()) port->TrackEventWith(event);
    purchaseTracked_.push_back(id);
    Log({"Adjust purchase tracked : id=" + id + ";\n token=" + binding->AdjustToken});
}

}  // namespace kit

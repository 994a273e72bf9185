#pragma once
// The purchase tracker ("AdjustIAPTracker"): belongs to the store service, outside the root's tree; starts
// when the attribution module completes, completes with the attribution module's state and reports each
// purchase the store tells of: the design event "ProductPurchased:" + product id with the device's
// attribution id ("AdjustID"), then the event of the product's binding ("ProductBindings" of the settings,
// with price and currency when "TrackAdjustPurchaseWithRevenue" is set), once per product and run.
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/store_service.h"
#include "kit/lm_module_abstract.h"

namespace kit {

struct LMAdjustProductBinding {
    std::string Product;  // the store product id
    std::string AdjustToken;
};

class LMAdjustPurchaseTracker : public LMModuleAbstract<LMAdjustPurchaseTracker> {
public:
    static constexpr std::string_view kTypeName = "LMAdjustPurchaseTracker";

    std::string EventName() const override { return "AdjustIAPTracker"; }
    std::string RemoteConfigKey() const override { return "LMAdjustIAPTracker"; }
    std::string SettingsClassName() const override { return "LMAdjustPurchaseTrackerSettings"; }
    LMModule* Parent() const override;

    void OnPurchaseSucceeded(const engine::StorePurchase& purchase);
    std::vector<LMAdjustProductBinding> ProductBindings() const;

protected:
    void InitializeCallbacks() override;
    void OnAwake() override;
    void InitializeModule() override;

private:
    void Track(const engine::StorePurchase& purchase);

    bool trackWithRevenue_ = false;
    bool listening_ = false;
    std::vector<std::string> purchaseTracked_;
};

}  // namespace kit

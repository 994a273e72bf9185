#pragma once
// The purchase tracker ("AttributionIAPTracker"): belongs to the store service, outside the root's tree;
// starts when the attribution module completes and listens to the store's purchases.
#include <string_view>

#include "kit/lm_module.h"

namespace kit {

class LMAttributionPurchaseTracker : public LMModule {
public:
    static constexpr std::string_view kTypeName = "LMAttributionPurchaseTracker";

    std::string EventName() const override { return "AttributionIAPTracker"; }
    std::string RemoteConfigKey() const override { return "LMAttributionIAPTracker"; }
    std::string SettingsClassName() const override { return "LMAttributionPurchaseTrackerSettings"; }
    LMModule* Parent() const override;

protected:
    void InitializeCallbacks() override;
    void OnAwake() override;
    void InitializeModule() override;
};

}  // namespace kit

#pragma once
// The purchase tracker ("AdjustIAPTracker"): belongs to the store service, outside the root's tree;
// starts when the attribution module completes and listens to the store's purchases.
#include <string_view>

#include "kit/lm_module.h"

namespace kit {

class LMAdjustPurchaseTracker : public LMModule {
public:
    static constexpr std::string_view kTypeName = "LMAdjustPurchaseTracker";

    std::string EventName() const override { return "AdjustIAPTracker"; }
    std::string RemoteConfigKey() const override { return "LMAdjustIAPTracker"; }
    std::string SettingsClassName() const override { return "LMAdjustPurchaseTrackerSettings"; }
    LMModule* Parent() const override;

protected:
    void InitializeCallbacks() override;
    void OnAwake() override;
    void InitializeModule() override;
};

}  // namespace kit

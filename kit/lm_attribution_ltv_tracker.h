#pragma once
// The attribution value tracker ("AttributionLtvTracker"): starts when the attribution module completes;
// completes at once (its thresholds come later).
#include <string_view>

#include "kit/lm_module.h"

namespace kit {

class LMAttributionLtvTracker : public LMModule {
public:
    static constexpr std::string_view kTypeName = "LMAttributionLtvTracker";

    std::string EventName() const override { return "AttributionLtvTracker"; }
    std::string RemoteConfigKey() const override { return "LMAttributionLtvTracker"; }
    std::string SettingsClassName() const override { return "LMAttributionLtvTrackerSettings"; }
    LMModule* Parent() const override;

protected:
    void InitializeCallbacks() override;
    void OnAwake() override;
    void InitializeModule() override;
};

}  // namespace kit

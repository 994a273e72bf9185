#pragma once
// The attribution value tracker ("AdjustLtvTracker"): starts when the attribution module completes;
// completes at once (its thresholds come later).
#include <string_view>

#include "kit/lm_module.h"

namespace kit {

class LMAdjustLtvTracker : public LMModule {
public:
    static constexpr std::string_view kTypeName = "LMAdjustLtvTracker";

    std::string EventName() const override { return "AdjustLtvTracker"; }
    std::string RemoteConfigKey() const override { return "LMAdjustLtvTracker"; }
    std::string SettingsClassName() const override { return "LMAdjustLtvTrackerSettings"; }
    LMModule* Parent() const override;

protected:
    void InitializeCallbacks() override;
    void OnAwake() override;
    void InitializeModule() override;
};

}  // namespace kit

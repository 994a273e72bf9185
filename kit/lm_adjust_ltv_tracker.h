#pragma once
// The attribution value tracker ("AdjustLtvTracker"): starts when the attribution module completes (any
// outcome); sends the token of each "LtvThresholds" entry ({LtvThreshold, AdjustToken}) the lifetime
// impression value crosses, while "Adjust_LTV_Threshold" is set, and once per install the zero threshold's
// (marker "lm_adjust_impression_event0", stored even while the switch is off). Completes with success
// exactly when every entry has a token.
#include <string>
#include <string_view>
#include <vector>

#include "kit/lm_ad_info.h"
#include "kit/lm_module_abstract.h"

namespace kit {

struct LMAdjustLtvEvent {
    float LtvThreshold = 0;
    std::string AdjustToken;
};

class LMAdjustLtvTracker : public LMModuleAbstract<LMAdjustLtvTracker> {
public:
    static constexpr std::string_view kTypeName = "LMAdjustLtvTracker";
    static constexpr const char* RC_SWITCH = "Adjust_LTV_Threshold";
    static constexpr const char* PP_EVENT0 = "lm_adjust_impression_event0";

    std::string EventName() const override { return "AdjustLtvTracker"; }
    std::string RemoteConfigKey() const override { return "LMAdjustLtvTracker"; }
    std::string SettingsClassName() const override { return "LMAdjustLtvTrackerSettings"; }
    LMModule* Parent() const override;

    std::vector<LMAdjustLtvEvent> LtvThresholds() const;
    void Check(const LMAdInfo& ad);

protected:
    void InitializeCallbacks() override;
    void OnAwake() override;
    void InitializeModule() override;

private:
    void Send(const LMAdjustLtvEvent& event);
    bool listening_ = false;
};

}  // namespace kit

#pragma once
// The analytics module ("Analytics"): relays the facade's events to its analytics modules. Starts when consent
// completes; its own part completes at once.
#include <string_view>

#include "kit/lm_analytics_callbacks.h"
#include "kit/lm_module_abstract.h"

namespace kit {

class LMAnalyticsManager : public LMModuleAbstract<LMAnalyticsManager, LMAnalyticsCallbacks> {
public:
    static constexpr std::string_view kTypeName = "LMAnalyticsManager";

    std::string EventName() const override { return "Analytics"; }
    std::string RemoteConfigKey() const override { return "LMAnalytics"; }
    std::string SettingsClassName() const override { return "LMAnalyticsSettings"; }
    LMModule* Parent() const override;

protected:
    void InitializeCallbacks() override;
    void InitializeModule() override { InitializationComplete(true); }
};

}  // namespace kit

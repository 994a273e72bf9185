#pragma once
// The first analytics module ("FirstAnalytics"): design events to the analytics service unchanged.
#include <string_view>

#include "kit/lm_analytics_sdk_module.h"

namespace kit {

class LMFirstAnalytics : public LMAnalyticsSdkModule {
public:
    static constexpr std::string_view kTypeName = "LMFirstAnalytics";
    std::string EventName() const override { return "FirstAnalytics"; }
    std::string RemoteConfigKey() const override { return "LMFirstAnalytics"; }
    std::string SettingsClassName() const override { return "LMFirstAnalyticsSettings"; }

protected:
    void OnAwake() override;
    void Send(const std::string& id, double value, const engine::AnalyticsFields& fields) override;
};

}  // namespace kit

#pragma once
// The second analytics module ("SecondAnalytics"): design events to the event analytics service as the event
// "DesignEvent:" + id with every ':', '-' and blank turned into '_', the value and fields as parameters.
#include <string_view>

#include "kit/lm_analytics_sdk_module.h"

namespace kit {

class LMSecondAnalytics : public LMAnalyticsSdkModule {
public:
    static constexpr std::string_view kTypeName = "LMSecondAnalytics";
    std::string EventName() const override { return "SecondAnalytics"; }
    std::string RemoteConfigKey() const override { return "LMSecondAnalytics"; }
    std::string SettingsClassName() const override { return "LMSecondAnalyticsSettings"; }

    static std::string EventNameOf(const std::string& designId);

protected:
    void Send(const std::string& id, double value, const engine::AnalyticsFields& fields) override;
};

}  // namespace kit

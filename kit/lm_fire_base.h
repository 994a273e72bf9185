#pragma once
// The second analytics module ("Firebase"): design events to the event analytics service as the event
// "DesignEvent:" + id with every ':', '-' and blank turned into '_', the value and fields as parameters.
#include <string_view>

#include "kit/lm_analytics_sdk_module.h"

namespace kit {

class LMFireBase : public LMAnalyticsSdkModule {
public:
    static constexpr std::string_view kTypeName = "LMFireBase";
    std::string EventName() const override { return "Firebase"; }
    std::string RemoteConfigKey() const override { return "LMFirebase"; }
    std::string SettingsClassName() const override { return "LMFireBaseSettings"; }

    static std::string EventNameOf(const std::string& designId);

protected:
    void Send(const std::string& id, double value, const engine::AnalyticsFields& fields) override;
};

}  // namespace kit

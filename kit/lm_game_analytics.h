#pragma once
// The first analytics module ("GameAnalytics"): design events to the analytics service unchanged.
#include <string_view>

#include "kit/lm_analytics_sdk_module.h"

namespace kit {

class LMGameAnalytics : public LMAnalyticsSdkModule {
public:
    static constexpr std::string_view kTypeName = "LMGameAnalytics";
    std::string EventName() const override { return "GameAnalytics"; }
    std::string RemoteConfigKey() const override { return "LMGameAnalytics"; }
    std::string SettingsClassName() const override { return "LMGameAnalyticsSettings"; }

protected:
    void OnAwake() override;
    void Send(const std::string& id, double value, const engine::AnalyticsFields& fields) override;
};

}  // namespace kit

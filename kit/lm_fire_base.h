#pragma once
// The second analytics module ("Firebase"): design events to the event analytics service as the event
// "DesignEvent:" + id with every ':', '-' and blank turned into '_', the value and fields as parameters. Paid
// interstitial, banner, rewarded, cross-promotion and MREC impressions go as the standard "ad_impression" event
// ("ad_platform", "ad_source", "ad_unit_name", "ad_format", "currency", "value"), kept until the module has
// completed like the design events.
#include <string_view>

#include <vector>

#include "kit/lm_ad_info.h"
#include "kit/lm_ad_type.h"
#include "kit/lm_analytics_sdk_module.h"

namespace kit {

class LMFireBase : public LMAnalyticsSdkModule {
public:
    static constexpr std::string_view kTypeName = "LMFireBase";
    std::string EventName() const override { return "Firebase"; }
    std::string RemoteConfigKey() const override { return "LMFirebase"; }
    std::string SettingsClassName() const override { return "LMFireBaseSettings"; }

    static constexpr const char* kImpressionEvent = "ad_impression";
    static std::string EventNameOf(const std::string& designId);
    static engine::AnalyticsFields ImpressionParameters(LMAdType kind, const LMAdInfo& ad);

protected:
    void InitializeCallbacks() override;
    void Send(const std::string& id, double value, const engine::AnalyticsFields& fields) override;

private:
    void OnImpression(LMAdType kind, const LMAdInfo& ad);
    std::vector<engine::AnalyticsFields> impressionPool_;
};

}  // namespace kit

#pragma once
// The mobile-attribution module ("Adjust"), started on the attribution module's Initialization: starts the
// attribution service with its settings ("AppToken" trimmed, the environment of "AdjustSandbox"), passes the
// consent on (partner data sharing with the country's EEA flag, measurement consent), reports retention once
// per configured day and install, counts rewarded and interstitial impressions with their events, and sends
// an ad-revenue record per paid impression plus an aggregated one every "RevenueEventFrequency" impressions
// (multiplier × revenue + incrementer / 100000). Completes with success exactly when "AppToken" is set.
#include <cstdint>
#include <memory>
#include <string_view>

#include "kit/lm_ad_info.h"
#include "kit/lm_ad_type.h"
#include "kit/lm_adjust_settings.h"
#include "kit/lm_module_abstract.h"
#include "kit/lm_revenue_aggregation.h"

namespace kit {

class LMAdjust : public LMModuleAbstract<LMAdjust> {
public:
    static constexpr std::string_view kTypeName = "LMAdjust";
    static constexpr const char* RC_ADJUST_SANDBOX = "AdjustSandbox";
    static constexpr const char* RC_REV_EVENT_FREQ = "RevenueEventFrequency";
    static constexpr const char* RC_REV_AMOUNT_MULT = "RevenueAmountMultiplier";
    static constexpr const char* RC_REV_AMOUNT_INCR = "RevenueAmountIncrementer";
    static constexpr const char* PP_PLAYTIME = "playtime";
    static constexpr const char* PP_NB_RV = "nbRV";
    static constexpr const char* PP_NB_INTERSTITIAL = "nbInterstitial";
    static constexpr const char* PP_ADJUST_TOKEN_RET_PREFIX = "AdjustTokenRet";
    static constexpr const char* kRevenueSource = "applovin_max_sdk";

    ~LMAdjust() override { *alive_ = false; }

    std::string EventName() const override { return "Adjust"; }
    std::string RemoteConfigKey() const override { return "LMAdjust"; }
    std::string SettingsClassName() const override { return "LMAdjustSettings"; }
    LMModule* Parent() const override;

    const LMAdjustSettings& AdjustSettings() const { return settings_; }
    // One paid impression of `kind`.
    void OnImpression(LMAdType kind, const LMAdInfo& ad);
    void RefreshRevenueValues();

protected:
    void InitializeCallbacks() override;
    void OnAwake() override;
    void InitializeModule() override;

private:
    void SetUpPreferences();
    void SendRetentionEvent();
    void TrackRevenue(const LMAdInfo& ad);
    void CountImpression(const char* key, const std::string& token, bool rewarded);
    void Track(const std::string& token);

    LMAdjustSettings settings_;
    std::int32_t daysSinceFirstConnection_ = 0;
    std::int32_t nbRV_ = 0;
    std::int32_t nbInterstitial_ = 0;
    std::int32_t revenueEventCounter_ = 0;
    double revenuAmountCounter_ = 0;
    LMRevenueAggregation aggregation_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace kit

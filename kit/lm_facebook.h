#pragma once
// The social-network module ("Facebook"): starts the social service with the settings' "AppId" and
// "ClientToken" on the attribution module's Initialization and completes with its answer. It gathers the
// revenue of paid impressions (kept across runs in "FBStoredRevenue") and, once at least "FBRevenueMinValue"
// dollars and "FBRevenueEventFrequency" impressions have gathered, logs a purchase of multiplier × minimum +
// incrementer / 100000 dollars, keeping the excess for the next one.
#include <cstdint>
#include <string_view>

#include "kit/lm_ad_info.h"
#include "kit/lm_module_abstract.h"
#include "kit/lm_revenue_aggregation.h"

namespace kit {

class LMFacebook : public LMModuleAbstract<LMFacebook> {
public:
    static constexpr std::string_view kTypeName = "LMFacebook";
    static constexpr const char* RC_REV_EVENT_FREQ = "FBRevenueEventFrequency";
    static constexpr const char* RC_REV_AMOUNT_MULT = "FBRevenueAmountMultiplier";
    static constexpr const char* RC_REV_AMOUNT_INCR = "FBRevenueAmountIncrementer";
    static constexpr const char* RC_REV_MIN_VALUE = "FBRevenueMinValue";
    static constexpr const char* PP_StoredRev = "FBStoredRevenue";
    static constexpr double kDefaultMinValue = 0.01;

    std::string EventName() const override { return "Facebook"; }
    std::string RemoteConfigKey() const override { return "LMFacebook"; }
    std::string SettingsClassName() const override { return "LMFacebookSettings"; }
    LMModule* Parent() const override;

    void OnImpression(const LMAdInfo& ad);
    void RefreshRevenueValues();
    double AggregatedRevenue() const { return aggregatedRevenue_; }

protected:
    void InitializeCallbacks() override;
    void OnAwake() override;
    void InitializeModule() override;

private:
    void SendPurchase(const LMAdInfo& ad);

    std::int32_t impressionCounter_ = 0;
    double aggregatedRevenue_ = 0;
    LMRevenueAggregation aggregation_;
    double revMinValue_ = kDefaultMinValue;
};

}  // namespace kit

#pragma once
// The social network's value tracker ("FacebookLtvTracker"): starts when the social module completes (any
// outcome); logs the app event of each threshold of "LtvThresholds" the lifetime impression value crosses
// (interstitial, rewarded, banner, MREC and app-open impressions), and once per install the zero threshold's
// (marker "lm_fb_impression_event0").
#include <string_view>
#include <vector>

#include "kit/lm_ad_info.h"
#include "kit/lm_module_abstract.h"

namespace kit {

class LMFacebookLtvTracker : public LMModuleAbstract<LMFacebookLtvTracker> {
public:
    static constexpr std::string_view kTypeName = "LMFacebookLtvTracker";
    static constexpr const char* PP_EVENT0 = "lm_fb_impression_event0";

    std::string EventName() const override { return "FacebookLtvTracker"; }
    std::string RemoteConfigKey() const override { return "LMFacebookLtvTracker"; }
    std::string SettingsClassName() const override { return "LMFacebookLtvTrackerSettings"; }
    LMModule* Parent() const override;

    std::vector<float> LtvThresholds() const;
    void Check(const LMAdInfo& ad);

protected:
    void InitializeCallbacks() override;
    void InitializeModule() override;

private:
    void LogAppEvent(float threshold);
    bool listening_ = false;
};

}  // namespace kit

#pragma once
// The social network's value tracker ("SocialLtvTracker"): starts when the social module completes; completes
// at once (its thresholds come later).
#include <string_view>

#include "kit/lm_module.h"

namespace kit {

class LMSocialLtvTracker : public LMModule {
public:
    static constexpr std::string_view kTypeName = "LMSocialLtvTracker";

    std::string EventName() const override { return "SocialLtvTracker"; }
    std::string RemoteConfigKey() const override { return "LMSocialLtvTracker"; }
    std::string SettingsClassName() const override { return "LMSocialLtvTrackerSettings"; }
    LMModule* Parent() const override;

protected:
    void InitializeCallbacks() override;
    void InitializeModule() override;
};

}  // namespace kit

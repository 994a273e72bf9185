#pragma once
// The social network's value tracker ("FacebookLtvTracker"): starts when the social module completes; completes
// at once (its thresholds come later).
#include <string_view>

#include "kit/lm_module.h"

namespace kit {

class LMFacebookLtvTracker : public LMModule {
public:
    static constexpr std::string_view kTypeName = "LMFacebookLtvTracker";

    std::string EventName() const override { return "FacebookLtvTracker"; }
    std::string RemoteConfigKey() const override { return "LMFacebookLtvTracker"; }
    std::string SettingsClassName() const override { return "LMFacebookLtvTrackerSettings"; }
    LMModule* Parent() const override;

protected:
    void InitializeCallbacks() override;
    void InitializeModule() override;
};

}  // namespace kit

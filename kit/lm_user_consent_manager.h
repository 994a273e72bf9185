#pragma once
// The consent module ("UserConsent"): when remote configuration has completed, runs the consent steps in
// order and raises LMUserConsent::OnComplete when they have all completed. No watchdog.
#include <string_view>

#include "kit/lm_module.h"

namespace kit {

class LMUserConsentManager : public LMModule {
public:
    static constexpr std::string_view kTypeName = "LMUserConsentManager";

    std::string EventName() const override { return "UserConsent"; }
    std::string RemoteConfigKey() const override { return "LMUserConsent"; }
    std::string SettingsClassName() const override { return "LMUserConsentManagerSettings"; }
    LMModule* Parent() const override;

protected:
    void InitializeCallbacks() override;
    void OnAwake() override;
    void InitializeModule() override;
};

}  // namespace kit

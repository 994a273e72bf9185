#pragma once
// The consent module ("UserConsent"): when remote configuration has completed, runs the consent steps in
// order and raises LMUserConsent::OnComplete (once per run) when they have all completed. No watchdog.
#include <string_view>

#include "kit/lm_module_abstract.h"

namespace kit {

class LMUserConsentManager : public LMModuleAbstract<LMUserConsentManager> {
public:
    static constexpr std::string_view kTypeName = "LMUserConsentManager";
    static constexpr const char* RC_GDPR_BEFORE_ATT = "GdprBeforeAtt";
    static constexpr const char* RC_GDPR_IF_ATT_REFUSED = "GdprIfAttRefused";

    std::string EventName() const override { return "UserConsent"; }
    std::string RemoteConfigKey() const override { return "LMUserConsent"; }
    std::string SettingsClassName() const override { return "LMUserConsentManagerSettings"; }
    LMModule* Parent() const override;

    bool IsGdprBeforeATT() const { return isGdprBeforeATT_; }
    bool MustShowGdprIfAttRefused() const { return mustShowGdprIfAttRefused_; }
    // Subscribes each step to the completion of the one before and starts the first: the privacy step, the
    // tracking pre-popup and the tracking prompt when "GdprBeforeAtt" is set, else the pre-popup, the prompt
    // and the privacy step. A step starts whatever the outcome of the one before.
    void InitializeOrder();

protected:
    void InitializeCallbacks() override;
    void OnAwake() override;
    void InitializeModule() override;

private:
    bool isGdprBeforeATT_ = true;
    bool mustShowGdprIfAttRefused_ = false;
};

}  // namespace kit

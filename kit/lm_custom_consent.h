#pragma once
// The kit's own consent popup ("CUSTOM GDPR"), used when "GdprType" is 0; starts on the privacy step's
// Initialization and completes at once (the popup itself is not part of this program yet).
#include <string_view>

#include "kit/lm_module.h"

namespace kit {

class LMCustomConsent : public LMModule {
public:
    static constexpr std::string_view kTypeName = "LMCustomConsent";

    std::string EventName() const override { return "CUSTOM GDPR"; }
    std::string RemoteConfigKey() const override { return "LMCustomGDPR"; }
    std::string SettingsClassName() const override { return "LMCustomConsentSettings"; }
    LMModule* Parent() const override;

protected:
    void InitializeCallbacks() override;
    void InitializeModule() override;
};

}  // namespace kit

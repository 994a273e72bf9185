#pragma once
// The consent-management service's form ("ConsentForm"), used when "GdprType" is 2; starts on the
// privacy step's Initialization.
#include <string_view>

#include "kit/lm_module.h"

namespace kit {

class LMConsentForm : public LMModule {
public:
    static constexpr std::string_view kTypeName = "LMConsentForm";

    std::string EventName() const override { return "ConsentForm"; }
    std::string RemoteConfigKey() const override { return "LMConsentForm"; }
    std::string SettingsClassName() const override { return "LMConsentFormSettings"; }
    LMModule* Parent() const override;

protected:
    void InitializeCallbacks() override;
    void InitializeModule() override;
};

}  // namespace kit

#pragma once
// The kit's own consent popup ("PV CUSTOM GDPR"), used when "GdprType" is 0; starts on the privacy step's
// Initialization and completes at once (the popup itself is not part of this program yet).
#include <string_view>

#include "kit/lm_module.h"

namespace kit {

class LMCustomGDPR : public LMModule {
public:
    static constexpr std::string_view kTypeName = "LMCustomGDPR";

    std::string EventName() const override { return "PV CUSTOM GDPR"; }
    std::string RemoteConfigKey() const override { return "LMCustomGDPR"; }
    std::string SettingsClassName() const override { return "LMCustomGDPRSettings"; }
    LMModule* Parent() const override;

protected:
    void InitializeCallbacks() override;
    void InitializeModule() override;
};

}  // namespace kit

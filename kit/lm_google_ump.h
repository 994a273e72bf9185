#pragma once
// The consent-management service's form ("Google UMP"), used when "GdprType" is 2; starts on the
// privacy step's Initialization.
#include <string_view>

#include "kit/lm_module.h"

namespace kit {

class LMGoogleUMP : public LMModule {
public:
    static constexpr std::string_view kTypeName = "LMGoogleUMP";

    std::string EventName() const override { return "Google UMP"; }
    std::string RemoteConfigKey() const override { return "LMGoogleUMP"; }
    std::string SettingsClassName() const override { return "LMGoogleUMPSettings"; }
    LMModule* Parent() const override;

protected:
    void InitializeCallbacks() override;
    void InitializeModule() override;
};

}  // namespace kit

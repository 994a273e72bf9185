#pragma once
// The mobile-attribution module ("Adjust"): starts the attribution service with the settings' "AppToken"
// on the attribution module's Initialization.
#include <string_view>

#include "kit/lm_module.h"

namespace kit {

class LMAdjust : public LMModule {
public:
    static constexpr std::string_view kTypeName = "LMAdjust";

    std::string EventName() const override { return "Adjust"; }
    std::string RemoteConfigKey() const override { return "LMAdjust"; }
    std::string SettingsClassName() const override { return "LMAdjustSettings"; }
    LMModule* Parent() const override;

protected:
    void InitializeCallbacks() override;
    void OnAwake() override;
    void InitializeModule() override;
};

}  // namespace kit

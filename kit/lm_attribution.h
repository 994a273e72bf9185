#pragma once
// The mobile-attribution module ("Attribution"): starts the attribution service with the settings' "AppToken"
// on the attribution module's Initialization.
#include <string_view>

#include "kit/lm_module.h"

namespace kit {

class LMAttribution : public LMModule {
public:
    static constexpr std::string_view kTypeName = "LMAttribution";

    std::string EventName() const override { return "Attribution"; }
    std::string RemoteConfigKey() const override { return "LMAttribution"; }
    std::string SettingsClassName() const override { return "LMAttributionSettings"; }
    LMModule* Parent() const override;

protected:
    void InitializeCallbacks() override;
    void OnAwake() override;
    void InitializeModule() override;
};

}  // namespace kit

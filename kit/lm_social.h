#pragma once
// The social-network module ("Social"): starts the social service with the settings' "AppId" and
// "ClientToken" on the attribution module's Initialization; completes with its answer.
#include <string_view>

#include "kit/lm_module.h"

namespace kit {

class LMSocial : public LMModule {
public:
    static constexpr std::string_view kTypeName = "LMSocial";

    std::string EventName() const override { return "Social"; }
    std::string RemoteConfigKey() const override { return "LMSocial"; }
    std::string SettingsClassName() const override { return "LMSocialSettings"; }
    LMModule* Parent() const override;

protected:
    void InitializeCallbacks() override;
    void OnAwake() override;
    void InitializeModule() override;
};

}  // namespace kit

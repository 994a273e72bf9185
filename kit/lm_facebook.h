#pragma once
// The social-network module ("Facebook"): starts the social service with the settings' "AppId" and
// "ClientToken" on the attribution module's Initialization; completes with its answer.
#include <string_view>

#include "kit/lm_module.h"

namespace kit {

class LMFacebook : public LMModule {
public:
    static constexpr std::string_view kTypeName = "LMFacebook";

    std::string EventName() const override { return "Facebook"; }
    std::string RemoteConfigKey() const override { return "LMFacebook"; }
    std::string SettingsClassName() const override { return "LMFacebookSettings"; }
    LMModule* Parent() const override;

protected:
    void InitializeCallbacks() override;
    void OnAwake() override;
    void InitializeModule() override;
};

}  // namespace kit

#pragma once
// The privacy-consent step ("GDPR"), started by the consent module: parent of the two consent-form modules;
// its own part completes at once. No watchdog.
#include <string_view>

#include "kit/lm_module.h"

namespace kit {

class LMGDPRManager : public LMModule {
public:
    static constexpr std::string_view kTypeName = "LMGDPRManager";

    std::string EventName() const override { return "GDPR"; }
    std::string RemoteConfigKey() const override { return "LMGDPR"; }
    std::string SettingsClassName() const override { return "LMGDPRManagerSettings"; }
    LMModule* Parent() const override;

protected:
    void InitializeCallbacks() override;
    void OnAwake() override;
    void InitializeModule() override;
};

}  // namespace kit

#pragma once
// The platform's tracking step ("PlatformATT"), started on the tracking step's Initialization. This platform
// needs no tracking authorisation: it logs so and answers true at once. A request to show the prompt again
// (the tracking step's Show) only asks the platform's prompt to show, and raises the module's own Show. No
// watchdog.
#include <string_view>

#include "kit/lm_module_abstract.h"

namespace kit {

class LMPlatformATT : public LMModuleAbstract<LMPlatformATT> {
public:
    static constexpr std::string_view kTypeName = "LMPlatformATT";

    std::string EventName() const override { return "PlatformATT"; }
    std::string RemoteConfigKey() const override { return "LMPlatformATT"; }
    std::string SettingsClassName() const override { return "LMPlatformATTSettings"; }
    LMModule* Parent() const override;

protected:
    void InitializeCallbacks() override;
    void InitializeModule() override;

public:
    bool IsAuthorized() const { return authorized_; }
    engine::Event<> Show;

private:
    void ShowPrompt();

    bool authorized_ = true;
};

}  // namespace kit

#pragma once
// The platform's tracking prompt ("PlatformATT"): asks the tracking-prompt service on the tracking step's
// Initialization and completes with the answer stored. No watchdog.
#include <string_view>

#include "kit/lm_module.h"

namespace kit {

class LMPlatformATT : public LMModule {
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

private:
    bool authorized_ = true;
};

}  // namespace kit

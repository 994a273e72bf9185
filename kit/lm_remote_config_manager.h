#pragma once
// The remote-configuration module ("RemoteConfig"): the run's value table (LMRemoteConfigTable) with the
// custom defaults of its settings ("CustomDefaultValues": [{ "name", "value" }]) added when it wakes, and the
// local values of the data folder's "remote_config.json" ({ key: value }) laid over the defaults when it
// starts. Starts on the root's Initialization and completes at once.
#include <string_view>

#include "kit/lm_module_abstract.h"

namespace kit {

class LMRemoteConfigManager : public LMModuleAbstract<LMRemoteConfigManager> {
public:
    static constexpr std::string_view kTypeName = "LMRemoteConfigManager";
    static constexpr const char* kLocalFile = "remote_config.json";


    std::string EventName() const override { return "RemoteConfig"; }
    std::string RemoteConfigKey() const override { return "LMRemoteConfig"; }
    std::string SettingsClassName() const override { return "LMRemoteConfigSettings"; }
    LMModule* Parent() const override;

protected:
    void InitializeCallbacks() override;
    void OnAwake() override;
    void InitializeModule() override;
};

}  // namespace kit

#pragma once
// The settings of the running engine's kit modules, by settings class name: read once per run from the
// shipped file under the content root ("kit/Lumora/" + name + ".json"), with the deployment file's object of
// that name laid over it (a JSON merge patch). The deployment file carries what is not shipped (keys, tokens);
// nothing of it is logged.
//
// Without a content root (tests, tools) a module gets the default settings; with one, a missing file leaves the
// module without settings.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/storage/json.h"
#include "kit/lm_module_settings.h"

namespace kit {

class LMSettingsStore {
public:
    // The running engine's store (Engine::Services()).
    static LMSettingsStore& Current();

    // Reads the deployment file; false (with an error logged) when it cannot be read or is not a JSON object.
    bool SetDeploymentFile(const std::filesystem::path& file);
    // Lays `overrides` ({ class name: { ... } }) over the shipped settings.
    void SetDeployment(engine::Json overrides);

    // The settings of `className`, or null when its shipped file is missing.
    std::shared_ptr<const LMModuleSettings> Settings(const std::string& className);

private:
    std::map<std::string, std::shared_ptr<const LMModuleSettings>> cache_;
    engine::Json deployment_ = engine::Json::object();
};

}  // namespace kit

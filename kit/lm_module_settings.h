#pragma once
// A module's settings: its identity, its log colour and switch, and the values of its own kind (ad-unit ids,
// keys, tokens), read from the shipped settings file "Lumora/" + settings class name + ".json" under the
// content's kit folder, with the deployment file's entry of that class laid over it.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/json.h"

namespace kit {

struct LMModuleInfo {
    std::string Id, Name, Version;
    std::string LogColor = "#FFFFFF";
    std::string PackageUrl;
    bool HasIssue = false, IsDeprecated = false, IsBeta = false;
    std::vector<std::string> Dependencies;
};

// What every settings asset offers the module machinery.
class ILMModuleSettings {
public:
    virtual ~ILMModuleSettings() = default;
    virtual const LMModuleInfo& ModuleInfo() const = 0;
    virtual LMModuleInfo& ModuleInfo() = 0;
    virtual const std::array<float, 4>& Color() const = 0;
    virtual bool LogEnabled() const = 0;
};

class LMModuleSettings : public ILMModuleSettings {
public:
    LMModuleInfo moduleInfo;
    std::array<float, 4> LogColor{1, 1, 1, 1};
    bool logEnabled = true;
    // Every value of the file, including those of the settings class's own kind.
    engine::Json values = engine::Json::object();

    const LMModuleInfo& ModuleInfo() const override { return moduleInfo; }
    LMModuleInfo& ModuleInfo() override { return moduleInfo; }
    const std::array<float, 4>& Color() const override { return LogColor; }
    bool LogEnabled() const override { return logEnabled; }
    // A text value of the file; empty when absent or not a text. Secrets are read only through this.
    std::string Text(const std::string& key) const;
    bool Flag(const std::string& key, bool fallback) const;
    double Number(const std::string& key, double fallback) const;

    static std::shared_ptr<const LMModuleSettings> FromJson(const engine::Json& json);
};

}  // namespace kit

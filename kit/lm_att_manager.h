#pragma once
// The tracking-consent step ("ATT"), started by the consent module: parent of the platform prompt module;
// its own part completes at once. No watchdog.
#include <string_view>

#include "kit/lm_module_abstract.h"

namespace kit {

// The tracking step's callback set adds Show: a request to show the platform's tracking prompt again.
class LMATTCallbacks : public LMModuleCallbacks {
public:
    engine::Event<> Show;
    void Clear() override {
        LMModuleCallbacks::Clear();
        Show.Clear();
    }
};

class LMATTManager : public LMModuleAbstract<LMATTManager, LMATTCallbacks> {
public:
    static constexpr std::string_view kTypeName = "LMATTManager";


    std::string EventName() const override { return "ATT"; }
    std::string RemoteConfigKey() const override { return "LMATT"; }
    std::string SettingsClassName() const override { return "LMATTManagerSettings"; }
    LMModule* Parent() const override;

    // Whether tracking was authorised (set by the platform prompt module).
    bool isATTCompliant = true;
    // Raises the callbacks' Show; a failure is logged as critical.
    void ShowATT();

protected:
    void InitializeCallbacks() override;
    void InitializeModule() override;
};

}  // namespace kit

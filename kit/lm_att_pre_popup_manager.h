#pragma once
// The tracking pre-popup step ("ATTPrePopup"), started by the consent module; completes at once. No watchdog.
#include <string_view>

#include "kit/lm_module_abstract.h"

namespace kit {

class LMATTPrePopupManager : public LMModuleAbstract<LMATTPrePopupManager> {
public:
    static constexpr std::string_view kTypeName = "LMATTPrePopupManager";

    std::string EventName() const override { return "ATTPrePopup"; }
    std::string RemoteConfigKey() const override { return "LMATTPrePopup"; }
    std::string SettingsClassName() const override { return "LMATTPrePopupManagerSettings"; }
    LMModule* Parent() const override;

protected:
    void InitializeCallbacks() override;
    void InitializeModule() override;
};

}  // namespace kit

#pragma once
// The consent-management service's form ("Google UMP"), the form of "GdprType" 2: the service asks the
// player with its own form and answers with the choices and its consent string. A service that fails (or is
// missing) logs "Error " + code + " : " + message and counts as refused for this session, stored nowhere.
#include <string_view>

#include "kit/lm_gdpr_form_module.h"

namespace kit {

class LMGoogleUMP : public LMGDPRFormModule {
public:
    static constexpr std::string_view kTypeName = "LMGoogleUMP";

    std::string EventName() const override { return "Google UMP"; }
    std::string RemoteConfigKey() const override { return "LMGoogleUMP"; }
    std::string SettingsClassName() const override { return "LMGoogleUMPSettings"; }
    int Selector() const override { return 2; }

protected:
    void StartForm() override;
};

}  // namespace kit

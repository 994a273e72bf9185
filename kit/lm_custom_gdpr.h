#pragma once
// The kit's own data-protection popup ("PV CUSTOM GDPR"), the form of "GdprType" 0: asks for the country; a
// stored fully accepted answer finishes at once ("GDPR already responded - Accepted "); a player where the
// rule applies, or whose country could not be found, is shown the popup of the template "GdprDisplay" picks
// from the settings' "gdprWindows" (the first one when the index is out of range), and the press finishes
// with its answer; elsewhere the flow finishes fully accepted ("No need for GDPR"), for this session only.
#include <memory>
#include <string_view>
#include <vector>

#include "kit/lm_gdpr_display.h"
#include "kit/lm_gdpr_form_module.h"
#include "kit/lm_location.h"

namespace kit {

class LMCustomGDPR : public LMGDPRFormModule {
public:
    static constexpr std::string_view kTypeName = "LMCustomGDPR";
    static constexpr const char* kPopupObject = "LMCustomGDPR";

    std::string EventName() const override { return "PV CUSTOM GDPR"; }
    std::string RemoteConfigKey() const override { return "LMCustomGDPR"; }
    std::string SettingsClassName() const override { return "LMCustomGDPRSettings"; }
    int Selector() const override { return 0; }

    // The templates of the settings; one default template when they list none.
    std::vector<LMGDPRTemplate> Templates() const;
    LMGDPRDisplayAbstract* CurrentPopup() const { return popup_.get(); }

protected:
    void StartForm() override;

private:
    void OnLocation(const Location& location);
    void ShowPopup();

    std::unique_ptr<LMGDPRDisplayAbstract> popup_;
};

}  // namespace kit

#pragma once
// The privacy-consent step ("GDPR"), started by the consent module: parent of the two consent-form modules;
// its own part completes at once and the forms decide the answer. No watchdog.
//
// The stored answer: "isGdrpAnswered" = 1 once an answer was recorded, "hasGdprConsent" = 1 when it accepted
// targeted advertising above the age limit, "hasGdprAnalyticsConsent" = 1 when it accepted analytics. When the
// step completes it reports the answer ("GdprResult" with the three flags) and stores it, but only an answer
// that was given (by the player, the consent service or the automatic refusal after a refused tracking
// prompt): an answer assumed for the session (no need to ask here, the consent service failed) is not stored.
#include <string>
#include <string_view>

#include "kit/lm_gdpr_status.h"
#include "kit/lm_location.h"
#include "kit/lm_module_abstract.h"

namespace kit {

class LMGdprCallbacks : public LMModuleCallbacks {
public:
    engine::Event<> Show;
    engine::Event<> OnConsentUpdated;
    void Clear() override {
        LMModuleCallbacks::Clear();
        Show.Clear();
        OnConsentUpdated.Clear();
    }
};

class LMGDPRManager : public LMModuleAbstract<LMGDPRManager, LMGdprCallbacks> {
public:
    static constexpr std::string_view kTypeName = "LMGDPRManager";
    static constexpr const char* PP_GDPR_ANSWERED = "isGdrpAnswered";
    static constexpr const char* PP_GDPR_CONSENT = "hasGdprConsent";
    static constexpr const char* PP_GDPR_ANALYTICS = "hasGdprAnalyticsConsent";
    static constexpr const char* RC_GDPR_TYPE = "GdprType";
    static constexpr const char* RC_GDPR_DISPLAY = "GdprDisplay";


    std::string EventName() const override { return "GDPR"; }
    std::string RemoteConfigKey() const override { return "LMGDPR"; }
    std::string SettingsClassName() const override { return "LMGDPRManagerSettings"; }
    LMModule* Parent() const override;

    bool IsGDPRAlreadyAnswered() const { return alreadyAnswered_; }
    const LMGDPRStatus& Status() const { return status_; }
    const Location& GetLocation() const { return location_; }
    void SetLocation(const Location& location) { location_ = location; }
    const std::string& TcfV2String() const { return tcfV2String_; }
    void SetTcfV2String(std::string text) { tcfV2String_ = std::move(text); }

    // A form's outcome; `given` when it is an answer to store, not one assumed for this session.
    void UpdateConsent(const LMGDPRStatus& status, bool given);
    void ShowGDPR();

protected:
    void InitializeCallbacks() override;
    void OnAwake() override;
    void InitializeModule() override;

private:
    void ReportResult();

    bool alreadyAnswered_ = false;
    bool answerGiven_ = false;
    LMGDPRStatus status_;
    std::string tcfV2String_;
    Location location_;
};

}  // namespace kit

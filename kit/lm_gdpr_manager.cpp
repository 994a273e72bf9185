/*
 * Holds the current consent answer and carries it between sessions. Stored flags are read while
 * the callbacks are set up, a form then replaces the status through UpdateConsent, and the
 * OnInitialized subscription runs ReportResult. UpdateConsent itself writes nothing to the
 * preferences; that is left to ReportResult.
 */
#include "kit/lm_gdpr_manager.h"

#include <exception>

#include "engine/storage/preferences.h"
#include "kit/lm_analytics.h"
#include "kit/lm_remote_config_table.h"
#include "kit/lm_singleton.h"
#include "kit/lm_user_consent_manager.h"

namespace kit {

namespace {
const char* Flag(bool b) { return b ? "True" : "False"; }
// A missing key and a value other than 1 both read as false.
bool StoredOne(const char* key) {
    engine::Preferences& prefs = engine::Preferences::Current();
    return prefs.HasKey(key) && prefs.GetInt(key) == 1;
}
}  // namespace

LMModule* LMGDPRManager::Parent() const { return LMSingleton<LMUserConsentManager>::Instance(); }

void LMGDPRManager::InitializeCallbacks() {
    InitWithoutTimer();
    Keep(Callbacks().OnInitialized.Subscribe([this](bool) { ReportResult(); }));
    alreadyAnswered_ = StoredOne(PP_GDPR_ANSWERED);
    if (alreadyAnswered_) {
        const bool consent = StoredOne(PP_GDPR_CONSENT);
        // Answers stored before the analytics flag was kept follow the main consent.
        const bool analytics =
            engine::Preferences::Current().HasKey(PP_GDPR_ANALYTICS) ? StoredOne(PP_GDPR_ANALYTICS) : consent;
        // One stored flag restores two fields, because HasConsent merged them on saving. Targeted
        // advertising accepted below the age limit is stored as 0 and comes back with both fields
        // false.
        status_.SetGDPRValues(consent, analytics, consent);
    }
}

void LMGDPRManager::OnAwake() {
    // Gives the form modules' lookup of the type a default of 0 when nothing else is configured.
    LMRemoteConfigTable::Current().AddDefaultValue(RC_GDPR_TYPE, 0, LMRemoteRange{0, 2});
    LMRemoteConfigTable::Current().AddDefaultValue(RC_GDPR_DISPLAY, 0, LMRemoteRange{0, 1e6});
}

void LMGDPRManager::InitializeModule() { InitializationComplete(true); }

void LMGDPRManager::UpdateConsent(const LMGDPRStatus& status, bool given) {
    status_ = status;
    answerGiven_ = given;
    // Raised after both fields are set, so listeners that read Status see the new answer.
    Events().OnConsentUpdated.Raise();
}

void LMGDPRManager::ShowGDPR() {
    try {
        Events().Show.Raise();
    } catch (const std::exception& e) {
        LogCritical({std::string("An exception was raised while Displaying GDPR:") + e.what() + "\n"});
    }
}

void LMGDPRManager::ReportResult() {
    // An assumed answer leaves the keys of an earlier session and alreadyAnswered_ as they were;
    // the event and the log below go out in both cases.
    if (answerGiven_) {
        engine::Preferences& prefs = engine::Preferences::Current();
        prefs.SetInt(PP_GDPR_ANSWERED, 1);
        prefs.SetInt(PP_GDPR_CONSENT, status_.HasConsent() ? 1 : 0);
        prefs.SetInt(PP_GDPR_ANALYTICS, status_.AnalyticsAccepted ? 1 : 0);
        alreadyAnswered_ = true;
    }
    LMAnalytics::NewDesignEvent("GdprResult",
                                engine::AnalyticsFields{{"TargetedAdvertisingAccepted", status_.TargetedAdvertisingAccepted},
                                                        {"AnalyticsAccepted", status_.AnalyticsAccepted},
                                                        {"IsAboveAgeLimit", status_.IsAboveAgeLimit}},
                                0);
    Log({"Result : ", std::string("   - Is Targeted Advertising Accepted ? : ") + Flag(status_.TargetedAdvertisingAccepted),
         std::string("   - Is Analytics Accepted ? : ") + Flag(status_.AnalyticsAccepted),
         std::string("   - Is Age Above Limit ? : ") + Flag(status_.IsAboveAgeLimit)});
}

}  // namespace kit

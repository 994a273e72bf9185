/*
 * Requests consent from the engine's consent service and translates its reply into a status for
 * Finish. A missing service or a failed reply ends in a refusal that is not stored, so the module
 * completes on those paths too.
 */
#include "kit/lm_google_ump.h"

#include "engine/core/engine.h"
#include "engine/services/consent_service.h"
#include "kit/lm_gdpr_manager.h"

namespace kit {

void LMGoogleUMP::StartForm() {
    auto* port = engine::Engine::Current().Services().Find<engine::ConsentService>();
    if (!port) {
        LogError({"Error unavailable : the consent service is not installed"});
        Finish(LMGDPRStatus::Refused(), false);
        return;
    }
    const bool testMode = Settings() && Settings()->Flag("TestMode", false);
    port->RequestConsent(testMode, [this, alive = Alive()](bool shown, const engine::ConsentAnswer& answer) {
        // The flag is shared, so it can still be read after the module is destroyed; it must be
        // tested before anything that uses this.
        if (!*alive) return;
        if (answer.Failed()) {
            LogError({"Error " + answer.errorCode + " : " + answer.errorMessage});
            Finish(LMGDPRStatus::Refused(), false);
            return;
        }
        const std::string status = shown ? "Obtained" : "NotRequired";
        Log({"Consent info updated with status : " + std::string(shown ? "Required" : "NotRequired")});
        if (shown) Log({"Consent showed with status : " + status});
        // Set before Finish, which raises OnConsentUpdated, so listeners find the string that
        // belongs to the new status.
        Manager().SetTcfV2String(answer.consentString);
        Finish({answer.targetedAdvertising, answer.analytics, answer.aboveAgeLimit}, true);
    });
}

}  // namespace kit

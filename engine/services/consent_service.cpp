/*
 * Logs the request and grants consent before RequestConsent returns.
 */
#include "engine/services/consent_service.h"

namespace engine {

void OfflineConsentService::RequestConsent(bool testMode, std::function<void(bool, ConsentAnswer)> done) {
    log_->Append({{"service", "consent"}, {"call", "request"}, {"testMode", testMode}, {"answer", "accepted"}});
    // The choices keep their defaults, which are all true.
    ConsentAnswer answer;
    answer.consentString = "offline";
    if (done) done(true, answer);
}

}  // namespace engine

#pragma once
// The consent-management port: asks the player for privacy consent through the service's own form and
// answers with the choices and the service's consent string. The offline implementation answers at once with
// everything accepted and records the request in the events log ("service": "consent").
#include <functional>
#include <memory>
#include <string>

#include "engine/services/events_log.h"

namespace engine {

struct ConsentAnswer {
    bool targetedAdvertising = true;
    bool analytics = true;
    bool aboveAgeLimit = true;
    std::string consentString;
    // Empty when the service answered; otherwise its error code and message, and the choices mean nothing.
    std::string errorCode;
    std::string errorMessage;
    bool Failed() const { return !errorCode.empty() || !errorMessage.empty(); }
};

class ConsentService {
public:
    virtual ~ConsentService() = default;
    // `testMode` asks the service for its test form.
    virtual void RequestConsent(bool testMode, std::function<void(bool shown, ConsentAnswer)> done) = 0;
};

class OfflineConsentService final : public ConsentService {
public:
    explicit OfflineConsentService(std::shared_ptr<EventsLog> log) : log_(std::move(log)) {}
    void RequestConsent(bool testMode, std::function<void(bool shown, ConsentAnswer)> done) override;

private:
    std::shared_ptr<EventsLog> log_;
};

}  // namespace engine

#pragma once
// The social-network port for app events: started with the app's id and client token, then sent app events
// and purchases. The offline implementation records every call in the events log ("service": "social"),
// never the id or the token.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/services/analytics_service.h"
#include "engine/services/events_log.h"

namespace engine {

class SocialService {
public:
    virtual ~SocialService() = default;
    virtual void Initialize(std::string_view appId, std::string_view clientToken, std::function<void(bool)> done) = 0;
    virtual void LogAppEvent(std::string_view name, const AnalyticsFields& parameters) = 0;
    virtual void LogPurchase(double amount, std::string_view currency) = 0;
    // A purchase with parameters; without an override the parameters are dropped.
    virtual void LogPurchaseWith(double amount, std::string_view currency, const AnalyticsFields& /*parameters*/) {
        LogPurchase(amount, currency);
    }
};

class OfflineSocialService final : public SocialService {
public:
    explicit OfflineSocialService(std::shared_ptr<EventsLog> log) : log_(std::move(log)) {}
    void Initialize(std::string_view appId, std::string_view clientToken, std::function<void(bool)> done) override;
    void LogAppEvent(std::string_view name, const AnalyticsFields& parameters) override;
    void LogPurchase(double amount, std::string_view currency) override;
    void LogPurchaseWith(double amount, std::string_view currency, const AnalyticsFields& parameters) override;

private:
    std::shared_ptr<EventsLog> log_;
};

}  // namespace engine

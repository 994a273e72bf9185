/*
 * Turns calls on the offline social port into records of the shared events log, copying any event
 * parameters into a JSON object first.
 */
#include "engine/services/social_service.h"

#include <string>

namespace engine {

// The log gets only whether the id and token were non-empty, not their text. The callback runs
// before this returns, so whatever it uses must be ready; an empty one is skipped.
void OfflineSocialService::Initialize(std::string_view appId, std::string_view clientToken,
                                      std::function<void(bool)> done) {
    log_->Append({{"service", "social"}, {"call", "initialize"}, {"idGiven", !appId.empty()},
                  {"tokenGiven", !clientToken.empty()}});
    if (done) done(true);
}

void OfflineSocialService::LogAppEvent(std::string_view name, const AnalyticsFields& parameters) {
    Json p = Json::object();
    for (const auto& [k, v] : parameters) p[k] = ToJson(v);
    log_->Append({{"service", "social"}, {"call", "app_event"}, {"event", std::string(name)}, {"parameters", p}});
}

void OfflineSocialService::LogPurchase(double amount, std::string_view currency) {
    log_->Append({{"service", "social"}, {"call", "purchase"}, {"amount", amount}, {"currency", std::string(currency)}});
}

void OfflineSocialService::LogPurchaseWith(double amount, std::string_view currency, const AnalyticsFields& parameters) {
    // Starting from an object makes an empty parameter set log as {} rather than null.
    Json p = Json::object();
    for (const auto& [k, v] : parameters) p[k] = ToJson(v);
    log_->Append({{"service", "social"}, {"call", "purchase"}, {"amount", amount}, {"currency", std::string(currency)},
                  {"parameters", p}});
}

}  // namespace engine

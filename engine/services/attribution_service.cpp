#include "engine/services/attribution_service.h"

#include <string>

namespace engine {

void OfflineAttributionService::Start(std::string_view appToken, bool sandbox) {
    log_->Append({{"service", "attribution"}, {"call", "start"}, {"tokenGiven", !appToken.empty()}, {"sandbox", sandbox}});
}

void OfflineAttributionService::TrackEvent(std::string_view eventToken) {
    log_->Append({{"service", "attribution"}, {"call", "event"}, {"event", std::string(eventToken)}});
}

void OfflineAttributionService::TrackAdRevenue(std::string_view source, double amount, std::string_view currency) {
    log_->Append({{"service", "attribution"}, {"call", "ad_revenue"}, {"source", std::string(source)},
                  {"amount", amount}, {"currency", std::string(currency)}});
}

}  // namespace engine

/*
 * Writes one events log record for each attribution call, with "call" telling the kinds apart. The
 * short and the full form of a call share the same "call" value, so a reader of the log must look
 * at which keys are present to know how much was given. Nothing is kept between calls, so the code
 * needs no particular order, and tracking before a start is recorded like any other call.
 */
#include "engine/services/attribution_service.h"

#include <string>

namespace engine {

void OfflineAttributionService::Start(std::string_view appToken, bool sandbox) {
    // Only whether a token was given is logged, so an empty token shows as false and the text
    // itself stays out of the file.
    log_->Append({{"service", "attribution"}, {"call", "start"}, {"tokenGiven", !appToken.empty()}, {"sandbox", sandbox}});
}

void OfflineAttributionService::TrackEvent(std::string_view eventToken) {
    log_->Append({{"service", "attribution"}, {"call", "event"}, {"event", std::string(eventToken)}});
}

void OfflineAttributionService::TrackAdRevenue(std::string_view source, double amount, std::string_view currency) {
    log_->Append({{"service", "attribution"}, {"call", "ad_revenue"}, {"source", std::string(source)},
                  {"amount", amount}, {"currency", std::string(currency)}});
}

void OfflineAttributionService::StartWith(const AttributionConfig& c) {
    log_->Append({{"service", "attribution"}, {"call", "start"}, {"tokenGiven", !c.appToken.empty()},
                  {"sandbox", c.sandbox}, {"logLevel", c.logLevel}, {"sendInBackground", c.sendInBackground},
                  {"launchDeferredDeeplink", c.launchDeferredDeeplink}});
}

void OfflineAttributionService::AddSessionCallbackParameter(std::string_view name, std::string_view value) {
    log_->Append({{"service", "attribution"}, {"call", "session_parameter"}, {"name", std::string(name)},
                  {"value", std::string(value)}});
}

void OfflineAttributionService::TrackEventWith(const AttributionEvent& e) {
    Json record{{"service", "attribution"}, {"call", "event"}, {"event", e.token}};
    // Currency has meaning only beside an amount, so both are written or neither. A revenue of 0
    // still counts as given, because the test is on the optional and not on its value.
    if (e.revenue) {
        record["revenue"] = *e.revenue;
        record["currency"] = e.currency;
    }
    if (!e.productId.empty()) record["productId"] = e.productId;
    log_->Append(record);
}

void OfflineAttributionService::TrackAdRevenueRecord(const AttributionAdRevenue& r) {
    log_->Append({{"service", "attribution"}, {"call", "ad_revenue"}, {"source", r.source}, {"amount", r.revenue},
                  {"currency", r.currency}, {"network", r.network}, {"unit", r.unit}, {"placement", r.placement}});
}

void OfflineAttributionService::TrackThirdPartySharing(bool enabled, const AttributionGranularOptions& options) {
    // An object from the start, so empty options are logged as {}. A partner whose option map is
    // empty adds no key, since its entry is created by its first option.
    Json granular = Json::object();
    for (const auto& [partner, values] : options)
        for (const auto& [k, v] : values) granular[partner][k] = v;
    log_->Append({{"service", "attribution"}, {"call", "third_party_sharing"}, {"enabled", enabled}, {"granular", granular}});
}

void OfflineAttributionService::TrackMeasurementConsent(bool consent) {
    log_->Append({{"service", "attribution"}, {"call", "measurement_consent"}, {"consent", consent}});
}

}  // namespace engine

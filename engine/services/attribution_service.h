#pragma once
// The mobile-attribution port: started with the app's configuration, then told of events and ad revenue, of
// the player's data-sharing and measurement consent; it answers with the device's attribution id and tells a
// listener when the attribution changes or a deferred deep link arrives. The offline implementation records
// every call in the events log ("service": "attribution"), never the token, and has no attribution id.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/events_log.h"

namespace engine {

struct AttributionConfig {
    std::string appToken;
    bool sandbox = false;
    int logLevel = 3;
    bool sendInBackground = true;
    bool launchDeferredDeeplink = true;
};

struct AttributionEvent {
    std::string token;
    std::optional<double> revenue;  // with `currency`
    std::string currency;
    std::string productId;
    std::string transactionId;
};

struct AttributionAdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string unit;
    std::string placement;
};

struct AttributionData {
    std::string network, adgroup, campaign, creative, trackerName, trackerToken;
};

// Partner name -> option -> value.
using AttributionGranularOptions = std::map<std::string, std::map<std::string, std::string>>;

class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void Start(std::string_view appToken, bool sandbox) = 0;
    virtual void TrackEvent(std::string_view eventToken) = 0;
    virtual void TrackAdRevenue(std::string_view source, double amount, std::string_view currency) = 0;

    // Without an override, the full configuration starts with its token and environment.
    virtual void StartWith(const AttributionConfig& config) { Start(config.appToken, config.sandbox); }
    virtual void AddSessionCallbackParameter(std::string_view /*name*/, std::string_view /*value*/) {}
    // Without an override, only the token is tracked.
    virtual void TrackEventWith(const AttributionEvent& event) { TrackEvent(event.token); }
    virtual void TrackAdRevenueRecord(const AttributionAdRevenue& r) { TrackAdRevenue(r.source, r.revenue, r.currency); }
    virtual void TrackThirdPartySharing(bool /*enabled*/, const AttributionGranularOptions& /*options*/) {}
    virtual void TrackMeasurementConsent(bool /*consent*/) {}
    // The device's attribution id; empty while the service has none.
    virtual std::string Adid() const { return {}; }
    virtual void SetListeners(std::function<void(const AttributionData&)> /*attributionChanged*/,
                              std::function<void(const std::string&)> /*deferredDeepLink*/) {}
};

class OfflineAttributionService final : public AttributionService {
public:
    explicit OfflineAttributionService(std::shared_ptr<EventsLog> log) : log_(std::move(log)) {}
    void Start(std::string_view appToken, bool sandbox) override;
    void TrackEvent(std::string_view eventToken) override;
    void TrackAdRevenue(std::string_view source, double amount, std::string_view currency) override;
    void StartWith(const AttributionConfig& config) override;
    void AddSessionCallbackParameter(std::string_view name, std::string_view value) override;
    void TrackEventWith(const AttributionEvent& event) override;
    void TrackAdRevenueRecord(const AttributionAdRevenue& r) override;
    void TrackThirdPartySharing(bool enabled, const AttributionGranularOptions& options) override;
    void TrackMeasurementConsent(bool consent) override;

private:
    std::shared_ptr<EventsLog> log_;
};

}  // namespace engine

#pragma once
// The mobile-attribution port: started with the app's token, then told of events and ad revenue. The offline
// implementation records every call in the events log ("service": "attribution"), never the token.
#include <memory>
#include <string_view>

#include "engine/services/events_log.h"

namespace engine {

class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void Start(std::string_view appToken, bool sandbox) = 0;
    virtual void TrackEvent(std::string_view eventToken) = 0;
    virtual void TrackAdRevenue(std::string_view source, double amount, std::string_view currency) = 0;
};

class OfflineAttributionService final : public AttributionService {
public:
    explicit OfflineAttributionService(std::shared_ptr<EventsLog> log) : log_(std::move(log)) {}
    void Start(std::string_view appToken, bool sandbox) override;
    void TrackEvent(std::string_view eventToken) override;
    void TrackAdRevenue(std::string_view source, double amount, std::string_view currency) override;

private:
    std::shared_ptr<EventsLog> log_;
};

}  // namespace engine

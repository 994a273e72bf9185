#pragma once
// The analytics port, as the game's kit sees it: the app installs the offline implementation in the engine's
// services (InstallOfflineServices), a test may install a stand-in. A port that fails throws; the kit reports
// the failure and the game goes on. The offline implementation records every event it is sent in the events
// log, tagged with the service's name.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/services/events_log.h"

namespace engine {

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void DesignEvent(std::string_view id, double value, const std::map<std::string, double>& fields) = 0;
};

class OfflineAnalyticsService final : public AnalyticsService {
public:
    OfflineAnalyticsService(std::string serviceName, std::shared_ptr<EventsLog> log)
        : serviceName_(std::move(serviceName)), log_(std::move(log)) {}
    void DesignEvent(std::string_view id, double value, const std::map<std::string, double>& fields) override;

private:
    std::string serviceName_;
    std::shared_ptr<EventsLog> log_;
};

}  // namespace engine

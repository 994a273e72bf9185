#pragma once
// The analytics ports, as the game's kit sees them: the app installs the offline implementations in the
// engine's services (InstallOfflineServices), a test may install a stand-in. A port that fails throws; the kit
// reports the failure and the game goes on. The offline implementations record every event they are sent in
// the events log, tagged with the service's name.
//
// AnalyticsService takes design events as an id, a value and fields; EventAnalyticsService takes named events
// with parameters.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/services/analytics_fields.h"
#include "engine/services/events_log.h"

namespace engine {


Json ToJson(const AnalyticsValue& value);

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void DesignEvent(std::string_view id, double value, const std::map<std::string, double>& fields) = 0;
    // A design event whose fields may hold flags and texts. Without an override, numbers and flags reach
    // DesignEvent and texts are left out.
    virtual void DesignEventWithFields(std::string_view id, double value, const AnalyticsFields& fields);
};

class OfflineAnalyticsService final : public AnalyticsService {
public:
    OfflineAnalyticsService(std::string serviceName, std::shared_ptr<EventsLog> log)
        : serviceName_(std::move(serviceName)), log_(std::move(log)) {}
    void DesignEvent(std::string_view id, double value, const std::map<std::string, double>& fields) override;
    void DesignEventWithFields(std::string_view id, double value, const AnalyticsFields& fields) override;

private:
    std::string serviceName_;
    std::shared_ptr<EventsLog> log_;
};

class EventAnalyticsService {
public:
    virtual ~EventAnalyticsService() = default;
    virtual void LogEvent(std::string_view name, const AnalyticsFields& parameters) = 0;
};

class OfflineEventAnalyticsService final : public EventAnalyticsService {
public:
    explicit OfflineEventAnalyticsService(std::shared_ptr<EventsLog> log) : log_(std::move(log)) {}
    void LogEvent(std::string_view name, const AnalyticsFields& parameters) override;

private:
    std::shared_ptr<EventsLog> log_;
};

}  // namespace engine

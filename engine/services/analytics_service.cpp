/*
 * Turns analytics events into JSON records for the events log. In the offline service a design
 * event with plain numbers is widened to general fields, so both of its entry points end in one
 * record writer. The base class converts the other way, narrowing fields to numbers for a service
 * that overrides only DesignEvent.
 */
#include "engine/services/analytics_service.h"

#include <stdexcept>

#include "engine/services/events_log.h"

namespace engine {

const AnalyticsValue& AnalyticsFields::at(std::string_view key) const {
    if (const AnalyticsValue* value = Find(key)) return *value;
    throw std::out_of_range("no analytics field " + std::string(key));
}

Json ToJson(const AnalyticsValue& value) {
    return std::visit([](const auto& v) { return Json(v); }, value);
}

void AnalyticsService::DesignEventWithFields(std::string_view id, double value, const AnalyticsFields& fields) {
    std::map<std::string, double> numbers;
    for (const auto& [k, v] : fields) {
        if (const double* d = std::get_if<double>(&v)) numbers[k] = *d;
        // Fields {level: 3.0, won: true, mode: "hard"} reach DesignEvent as {level: 3.0, won:
        // 1.0}.
        if (const bool* b = std::get_if<bool>(&v)) numbers[k] = *b ? 1.0 : 0.0;
    }
    DesignEvent(id, value, numbers);
}

void OfflineAnalyticsService::DesignEvent(std::string_view id, double value,
                                          const std::map<std::string, double>& fields) {
    AnalyticsFields all;
    for (const auto& [k, v] : fields) all[k] = v;
    // This relies on the override below: the base version calls DesignEvent, so the two would
    // recurse without end.
    DesignEventWithFields(id, value, all);
}

void OfflineAnalyticsService::DesignEventWithFields(std::string_view id, double value, const AnalyticsFields& fields) {
    Json record;
    record["service"] = serviceName_;
    record["event"] = "design";
    record["id"] = std::string(id);
    record["value"] = value;
    if (!fields.empty()) {
        Json f = Json::object();
        for (const auto& [k, v] : fields) f[k] = ToJson(v);
        record["fields"] = f;
    }
    log_->Append(record);
}

void OfflineEventAnalyticsService::LogEvent(std::string_view name, const AnalyticsFields& parameters) {
    Json record;
    record["service"] = "event_analytics";
    record["event"] = std::string(name);
    // Starting from an object writes {} for an event without parameters, while a design event
    // omits its empty "fields".
    Json p = Json::object();
    for (const auto& [k, v] : parameters) p[k] = ToJson(v);
    record["parameters"] = p;
    log_->Append(record);
}

}  // namespace engine

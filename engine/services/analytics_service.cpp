#include "engine/services/analytics_service.h"

#include "engine/services/events_log.h"

namespace engine {

void OfflineAnalyticsService::DesignEvent(std::string_view id, double value,
                                          const std::map<std::string, double>& fields) {
    Json record;
    record["service"] = serviceName_;
    record["event"] = "design";
    record["id"] = std::string(id);
    record["value"] = value;
    if (!fields.empty()) {
        Json f = Json::object();
        for (const auto& [k, v] : fields) f[k] = v;
        record["fields"] = f;
    }
    log_->Append(record);
}

}  // namespace engine

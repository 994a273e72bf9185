#include "kit/lm_analytics.h"

#include "engine/services/analytics_service.h"

namespace kit {

namespace {
engine::AnalyticsService& Backend() {
    static engine::OfflineAnalyticsService service("analytics");
    return service;
}
}  // namespace

void LMAnalytics::NewDesignEvent(const std::string& eventId, double eventValue) {
    Backend().DesignEvent(eventId, eventValue, {});
}

void LMAnalytics::NewDesignEvent(const std::string& eventId, const std::map<std::string, double>& customFields,
                                 double eventValue) {
    Backend().DesignEvent(eventId, eventValue, customFields);
}

}  // namespace kit

#pragma once
// Static front of the kit's analytics. Design events go to the analytics manager, whose analytics modules send
// them on (keeping them until they have started). In a run without the kit, they go straight to the analytics
// service. A failure is logged and never reaches the caller.
#include <map>
#include <string>
#include <vector>

#include "engine/services/analytics_service.h"

namespace kit {

class LMAnalytics {
public:
    static void NewDesignEvent(const std::string& eventId, double eventValue);
    static void NewDesignEvent(const std::string& eventId, const std::map<std::string, double>& customFields,
                               double eventValue);
    static void NewDesignEvent(const std::string& eventId, const engine::AnalyticsFields& customFields, double eventValue);
    // The parts joined with ':'.
    static std::string CreateEventId(const std::vector<std::string>& parts);
};

}  // namespace kit

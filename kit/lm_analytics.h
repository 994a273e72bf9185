#pragma once
// Static front of the kit's analytics. Design, progression and ad events go to the analytics manager, whose analytics modules send
// them on (keeping them until they have started). In a run without the kit, they go straight to the analytics
// service. A failure is logged and never reaches the caller.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/services/analytics_service.h"
#include "kit/lm_analytics_callbacks.h"
#include "kit/lm_analytics_types.h"

namespace kit {

class LMAnalytics {
public:
    static void NewDesignEvent(const std::string& eventId, double eventValue);
    static void NewDesignEvent(const std::string& eventId, const std::map<std::string, double>& customFields,
                               double eventValue);
    static void NewDesignEvent(const std::string& eventId, const engine::AnalyticsFields& customFields, double eventValue);
    // The score of a progression event that has none.
    static constexpr std::int32_t NO_SCORE = -1;
    static void NewProgressionEvent(LevelStatus status, const std::string& prog01, std::int32_t score = NO_SCORE);
    static void NewProgressionEvent(LevelStatus status, const std::string& prog01, const std::string& prog02,
                                    std::int32_t score = NO_SCORE);
    static void NewProgressionEvent(LevelStatus status, const std::string& prog01, const std::string& prog02,
                                    const std::string& prog03, std::int32_t score = NO_SCORE);
    static void NewAdEvent(AdAction adAction, AdType adType, const std::string& adSdkName, const std::string& adPlacement);
    // The parts joined with ':'.
    static std::string CreateEventId(const std::vector<std::string>& parts);
    // The analytics manager's callback set.
    static LMAnalyticsCallbacks& Callbacks();
};

}  // namespace kit

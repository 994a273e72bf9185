#include "kit/lm_analytics.h"

#include <exception>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "kit/lm_analytics_manager.h"
#include "kit/lm_singleton.h"

namespace kit {

void LMAnalytics::NewDesignEvent(const std::string& eventId, double eventValue) {
    NewDesignEvent(eventId, engine::AnalyticsFields{}, eventValue);
}

void LMAnalytics::NewDesignEvent(const std::string& eventId, const std::map<std::string, double>& customFields,
                                 double eventValue) {
    engine::AnalyticsFields fields;
    for (const auto& [k, v] : customFields) fields[k] = v;
    NewDesignEvent(eventId, fields, eventValue);
}

void LMAnalytics::NewDesignEvent(const std::string& eventId, const engine::AnalyticsFields& customFields,
                                 double eventValue) {
    engine::Engine* eng = engine::Engine::CurrentOrNull();
    if (!eng) return;
    if (LMAnalyticsManager* manager = LMSingleton<LMAnalyticsManager>::Find()) {
        try {
            manager->Events().OnDesignEvent.Raise(eventId, eventValue, customFields);
        } catch (const std::exception& e) {
            manager->LogCritical({std::string(customFields.empty() ? "An exception was raised while sending Design Event :"
                                                                   : "An exception was raised while sending Design Dico Event :") +
                                  e.what() + "\n"});
        }
        return;
    }
    engine::AnalyticsService* port = eng->Services().Find<engine::AnalyticsService>();
    if (!port) return;
    try {
        port->DesignEventWithFields(eventId, eventValue, customFields);
    } catch (const std::exception& failure) {
        engine::Log::Error("LMAnalytics: the design event \"" + eventId + "\" was not sent: " + failure.what());
    }
}

std::string LMAnalytics::CreateEventId(const std::vector<std::string>& parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? ":" : "") + parts[i];
    return out;
}

}  // namespace kit

#include "kit/lm_analytics.h"

#include <exception>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/services/analytics_service.h"

namespace kit {

namespace {
// Sends to the running engine's analytics port; without one, nothing is reported. A failing port is
// reported in the log and the game goes on.
void Send(const std::string& eventId, double eventValue, const std::map<std::string, double>& customFields) {
    engine::Engine* eng = engine::Engine::CurrentOrNull();
    engine::AnalyticsService* port = eng ? eng->Services().Find<engine::AnalyticsService>() : nullptr;
    if (!port) return;
    try {
        port->DesignEvent(eventId, eventValue, customFields);
    } catch (const std::exception& failure) {
        engine::Log::Error("LMAnalytics: the design event \"" + eventId + "\" was not sent: " + failure.what());
    }
}
}  // namespace

void LMAnalytics::NewDesignEvent(const std::string& eventId, double eventValue) { Send(eventId, eventValue, {}); }

void LMAnalytics::NewDesignEvent(const std::string& eventId, const std::map<std::string, double>& customFields,
                                 double eventValue) {
    Send(eventId, eventValue, customFields);
}

}  // namespace kit

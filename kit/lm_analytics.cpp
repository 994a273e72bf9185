/*
 * Routes analytics calls to the analytics manager's events when that manager exists, so that its
 * subscribers do the sending. The shorter overloads fill in empty fields or levels and end in the
 * fullest overload of their kind, which holds the routing. Design events have a second route: with
 * an engine but no manager they go directly to the engine's analytics service. Progression and ad
 * events have just the manager's route and are dropped without it.
 */
#include "kit/lm_analytics.h"

#include <exception>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "kit/lm_analytics_manager.h"
#include "kit/lm_singleton.h"

namespace kit {

namespace {
// Raises one of the manager's events; a failure is logged critical under `what` and goes no further.
template <class Raise>
void Relay(LMAnalyticsManager& manager, const char* what, Raise raise) {
    try {
        raise(manager.Events());
    } catch (const std::exception& e) {
        manager.LogCritical({std::string("An exception was raised while sending ") + what + " :" + e.what() + "\n"});
    }
}

// Null without a running engine as well as without a manager, so callers need one test to drop the
// event.
LMAnalyticsManager* Manager() {
    return engine::Engine::CurrentOrNull() ? LMSingleton<LMAnalyticsManager>::Find() : nullptr;
}
}  // namespace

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
        // The label only changes the text of a critical log entry; subscribers get the same
        // arguments either way.
        Relay(*manager, customFields.empty() ? "Design Event" : "Design Dico Event",
              [&](LMAnalyticsCallbacks& events) { events.OnDesignEvent.Raise(eventId, eventValue, customFields); });
        // Also reached after a failed relay: that event is logged and not tried again through the
        // service below.
        return;
    }
    engine::AnalyticsService* port = eng->Services().Find<engine::AnalyticsService>();
    // An engine without an analytics service drops the event with no log entry.
    if (!port) return;
    try {
        port->DesignEventWithFields(eventId, eventValue, customFields);
    } catch (const std::exception& failure) {
        engine::Log::Error("LMAnalytics: the design event \"" + eventId + "\" was not sent: " + failure.what());
    }
}

void LMAnalytics::NewProgressionEvent(LevelStatus status, const std::string& prog01, std::int32_t score) {
    NewProgressionEvent(status, prog01, "", "", score);
}

void LMAnalytics::NewProgressionEvent(LevelStatus status, const std::string& prog01, const std::string& prog02,
                                      std::int32_t score) {
    NewProgressionEvent(status, prog01, prog02, "", score);
}

void LMAnalytics::NewProgressionEvent(LevelStatus status, const std::string& prog01, const std::string& prog02,
                                      const std::string& prog03, std::int32_t score) {
    if (LMAnalyticsManager* manager = Manager())
        Relay(*manager, "Progression Event", [&](LMAnalyticsCallbacks& events) {
            events.OnProgressionEvent.Raise(status, prog01, prog02, prog03, score);
        });
}

void LMAnalytics::NewAdEvent(AdAction adAction, AdType adType, const std::string& adSdkName,
                             const std::string& adPlacement) {
    if (LMAnalyticsManager* manager = Manager())
        Relay(*manager, "Ad Event", [&](LMAnalyticsCallbacks& events) {
            events.OnAdEvent.Raise(adAction, adType, adSdkName, adPlacement);
        });
}

LMAnalyticsCallbacks& LMAnalytics::Callbacks() { return LMSingleton<LMAnalyticsManager>::Instance()->Events(); }

std::string LMAnalytics::CreateEventId(const std::vector<std::string>& parts) {
    std::string out;
    // The separator goes before each part but the first, and empty parts keep their place: {"a",
    // "", "b"} gives "a::b", and an empty list gives an empty text.
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? ":" : "") + parts[i];
    return out;
}

}  // namespace kit

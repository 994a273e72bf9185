/*
 * Hands design events to the engine's analytics service and, on awake, registers a default for one
 * remote config key.
 */
#include "kit/lm_game_analytics.h"

#include "engine/core/engine.h"
#include "kit/lm_remote_config_table.h"

namespace kit {

void LMGameAnalytics::OnAwake() { LMRemoteConfigTable::Current().AddDefaultValue("lm_health_events", 1, LMRemoteRange{0, 1}); }

void LMGameAnalytics::Send(const std::string& id, double value, const engine::AnalyticsFields& fields) {
    // With no analytics service registered, the event is dropped without a log.
    if (auto* port = engine::Engine::Current().Services().Find<engine::AnalyticsService>())
        port->DesignEventWithFields(id, value, fields);
}

}  // namespace kit

#include "kit/lm_fire_base.h"

#include "engine/core/engine.h"

namespace kit {

std::string LMFireBase::EventNameOf(const std::string& designId) {
    std::string name = "DesignEvent:" + designId;
    for (char& c : name)
        if (c == ':' || c == '-' || c == ' ') c = '_';
    return name;
}

void LMFireBase::Send(const std::string& id, double value, const engine::AnalyticsFields& fields) {
    auto* port = engine::Engine::Current().Services().Find<engine::EventAnalyticsService>();
    if (!port) return;
    engine::AnalyticsFields parameters = fields;
    parameters["value"] = value;
    port->LogEvent(EventNameOf(id), parameters);
}

}  // namespace kit

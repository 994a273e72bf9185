#include "engine/services/offline_services.h"

#include <memory>

#include "engine/core/engine.h"
#include "engine/services/analytics_service.h"
#include "engine/services/events_log.h"

namespace engine {

void InstallOfflineServices(Engine& engine) {
    auto log = std::make_shared<EventsLog>(engine.Storage().Folder());
    engine.Services().Install<AnalyticsService>(std::make_unique<OfflineAnalyticsService>("analytics", log));
}

}  // namespace engine

/*
 * Gives an engine its offline services, all writing to one events log. Each is installed under its
 * interface type, so code that asks for the interface needs no knowledge of the offline class.
 */
#include "engine/services/offline_services.h"

#include <memory>

#include "engine/core/engine.h"
#include "engine/services/analytics_service.h"
#include "engine/services/attribution_service.h"
#include "engine/services/browser_service.h"
#include "engine/services/consent_service.h"
#include "engine/services/events_log.h"
#include "engine/services/offline_ads_service.h"
#include "engine/services/social_service.h"
#include "engine/services/store_service.h"
#include "engine/services/tracking_prompt_service.h"

namespace engine {

void InstallOfflineServices(Engine& engine) {
    // One log for all means a write failure is reported once, not once per service. The folder is
    // taken here, so storage must be ready before this call.
    auto log = std::make_shared<EventsLog>(engine.Storage().Folder());
    ServiceLocator& s = engine.Services();
    s.Install<AnalyticsService>(std::make_unique<OfflineAnalyticsService>("analytics", log));
    s.Install<EventAnalyticsService>(std::make_unique<OfflineEventAnalyticsService>(log));
    // No settings are passed, so the ads service looks for its file when it is initialized.
    s.Install<AdsService>(std::make_unique<OfflineAdsService>(log));
    s.Install<AttributionService>(std::make_unique<OfflineAttributionService>(log));
    s.Install<SocialService>(std::make_unique<OfflineSocialService>(log));
    s.Install<ConsentService>(std::make_unique<OfflineConsentService>(log));
    s.Install<TrackingPromptService>(std::make_unique<OfflineTrackingPromptService>(log));
    s.Install<StoreService>(std::make_unique<OfflineStoreService>(log));
    s.Install<BrowserService>(std::make_unique<OfflineBrowserService>(log));
}

}  // namespace engine

#pragma once
// The kit's ads mediation on the offline ads service with chosen settings, added to the running scene, for
// tests of the rewarded-video flows. Readiness is the kit's own: the units load once the kit has started.
#include <functional>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_query.h"
#include "engine/ui/button.h"
#include "engine/ui/click_dispatcher.h"
#include "engine/services/events_log.h"
#include "engine/services/offline_ads_service.h"
#include "kit/lm_kit.h"
#include "kit/lm_mediation.h"

namespace testsupport {

// Installs the offline ads service with `settings` (from `dataFolder`'s events log) and the kit's modules.
inline void AddRewardedKit(engine::Engine& engine, const std::filesystem::path& dataFolder,
                           const engine::OfflineAdsSettings& settings) {
    engine.Assets().SetContentRoot(SILK_CONTENT_DIR);
    engine.Services().Install<engine::AdsService>(std::make_unique<engine::OfflineAdsService>(
        std::make_shared<engine::EventsLog>(engine::DataFolder(dataFolder)), settings));
    kit::AddKitModules(*engine::SceneObject::Create("LumoraSDK"));
}

// Runs `frame` until a rewarded video is ready (at most `limit` times), accepting the kit's data-protection
// popup as a player would when it asks (the ads start after the consent); whether one is.
inline bool UntilRewardedReady(const std::function<void()>& frame, int limit = 600) {
    constexpr std::string_view kAccept = "LumoraSDK/LMCustomGDPR/GdprPopup/AcceptButton";
    for (int i = 0; i < limit && !kit::LMMediation::IsRewardedReady(); ++i) {
        const engine::SceneObject* accept = engine::FindObject(kAccept);
        const engine::Button* button = accept ? accept->GetComponent<engine::Button>() : nullptr;
        if (button && engine::ClickDispatcher::CanClick(*button)) engine::ClickDispatcher::Click(kAccept);
        frame();
    }
    return kit::LMMediation::IsRewardedReady();
}

}  // namespace testsupport

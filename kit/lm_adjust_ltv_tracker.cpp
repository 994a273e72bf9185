/*
 * Sends attribution events when the lifetime impression value crosses configured thresholds.
 * InitializeModule subscribes Check to five impression kinds, and Check passes each crossed
 * threshold to Send, which applies the remote switch. The threshold list is read from the settings
 * at each use and not cached.
 */
#include "kit/lm_adjust_ltv_tracker.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/services/attribution_service.h"
#include "engine/storage/preferences.h"
#include "kit/lm_adjust.h"
#include "kit/lm_ltv_thresholds.h"
#include "kit/lm_mediation_impressions.h"
#include "kit/lm_mediation_ltv_tracker.h"
#include "kit/lm_mmp_manager.h"
#include "kit/lm_remote_config_table.h"
#include "kit/lm_singleton.h"

namespace kit {

LMModule* LMAdjustLtvTracker::Parent() const { return LMSingleton<LMMMPManager>::Instance(); }

void LMAdjustLtvTracker::InitializeCallbacks() {
    StartOnInitializedOf(*LMSingleton<LMAdjust>::Instance());
}

void LMAdjustLtvTracker::OnAwake() {
    LMRemoteConfigTable::Current().AddDefaultValue(RC_SWITCH, 0, LMRemoteRange{0, 1});
}

std::vector<LMAdjustLtvEvent> LMAdjustLtvTracker::LtvThresholds() const {
    std::vector<LMAdjustLtvEvent> out;
    // Separates a missing list from an empty one. A missing list gives eight default thresholds
    // without tokens, so the module completes with failure; an empty array gives no thresholds and
    // completes with success.
    bool listed = false;
    if (const LMModuleSettings* s = Settings())
        if (auto it = s->values.find("LtvThresholds"); it != s->values.end() && it->is_array()) {
            listed = true;
            for (const auto& e : *it)
                if (e.is_object()) out.push_back({e.value("LtvThreshold", 0.0f), e.value("AdjustToken", std::string())});
        }
    if (!listed)
        for (float t : {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 1.0f, 2.0f}) out.push_back({t, ""});
    return out;
}

void LMAdjustLtvTracker::Send(const LMAdjustLtvEvent& event) {
    // The switch is read at each send, so a changed remote value applies from the next crossing.
    if (!LMRemoteConfigTable::Current().GetBooleanValue(RC_SWITCH)) return;
    if (auto* port = engine::Engine::Current().Services().Find<engine::AttributionService>())
        port->TrackEventWith({event.AdjustToken, std::nullopt, "", "", ""});
}

void LMAdjustLtvTracker::Check(const LMAdInfo& ad) {
    const double ltv = LMMediationLtvTracker::GetImpressionLtvValue();
    // Each threshold is tested on its own, so one impression can send several events.
    for (const LMAdjustLtvEvent& e : LtvThresholds())
        if (LMLtvThresholds::Crossed(e.LtvThreshold, ltv, ad.Revenue)) Send(e);
}

void LMAdjustLtvTracker::InitializeModule() {
    // Guards against a repeated initialization, which would subscribe twice and send each crossing
    // twice.
    if (!listening_) {
        listening_ = true;
        LMMediationImpressions& impressions = LMMediationImpressions::Current();
        for (LMAdType kind : {LMAdType::Interstitial, LMAdType::Rewarded, LMAdType::Banner, LMAdType::MREC, LMAdType::AppOpen})
            Keep(impressions.Of(kind)->Subscribe([this](const LMAdInfo& ad) { Check(ad); }));
    }
    const std::vector<LMAdjustLtvEvent> events = LtvThresholds();
    const bool allTokens = std::all_of(events.begin(), events.end(), [](const auto& e) { return !e.AdjustToken.empty(); });
    if (!allTokens) LogError({"Some LTV thresholds have no Adjust token"});
    InitializationComplete(allTokens);
    engine::Preferences& prefs = engine::Preferences::Current();
    // The mark is stored after the first pass even if the list has no zero entry, so one added
    // later sends nothing on this install.
    if (!prefs.HasKey(PP_EVENT0)) {
        auto zero = std::find_if(events.begin(), events.end(), [](const auto& e) { return e.LtvThreshold == 0.0f; });
        if (zero != events.end()) Send(*zero);
        prefs.SetFloat(PP_EVENT0, 0.0f);
    }
}

}  // namespace kit

/*
 * Records one paid impression at a time: revenue first, then the event of its ad kind, then a
 * counter kept in the preferences. The events belong to an object in the engine's services, while
 * the counters are static and outlast the run. The two kind tables differ, so a kind can have an
 * event without having a counter.
 */
#include "kit/lm_mediation_impressions.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/storage/preferences.h"
#include "kit/lm_mediation_ltv_tracker.h"

namespace kit {

LMMediationImpressions& LMMediationImpressions::Current() {
    return engine::Engine::Current().Services().Get<LMMediationImpressions>();
}

// Returns the address of a member, so the pointer is valid only as long as this object.
LMMediationImpressions::ImpressionEvent* LMMediationImpressions::Of(LMAdType kind) {
    switch (kind) {
        case LMAdType::Interstitial: return &OnInterstitialImpression;
        case LMAdType::Banner: return &OnBannerImpression;
        case LMAdType::Rewarded: return &OnRewardedImpression;
        case LMAdType::CROSSPROMO: return &OnCrossPromoImpression;
        case LMAdType::MREC: return &OnMrecImpression;
        case LMAdType::AppOpen: return &OnAppOpenImpression;
        default: return nullptr;
    }
}

void LMMediationImpressions::Report(LMAdType kind, const LMAdInfo& ad) {
    engine::Log::Info("[LM ApplovinMax] Ad Impression validated: " + std::string(AdTypeName(kind)) + " : " + ad.Placement());
    LMMediationLtvTracker::SaveImpressionRevenue(ad);
    // Revenue is saved for any kind, even one that has no event to raise.
    if (ImpressionEvent* event = Of(kind)) event->Raise(ad);
    // Counting comes last, so a subscriber that reads GetTotalCount during the event does not yet
    // see this impression: at the fifth one it reads 4.
    LMMediationImpressionCounter::IncrementCount(kind);
}

// The keys name stored data, so renaming one would restart that count from 0. CROSSPROMO has an
// event but no key, so its impressions are raised and not counted.
const char* LMMediationImpressionCounter::KeyOf(LMAdType kind) {
    switch (kind) {
        case LMAdType::Rewarded: return "count_RV";
        case LMAdType::Interstitial: return "count_INT";
        case LMAdType::Banner: return "count_BN";
        case LMAdType::MREC: return "count_MREC";
        case LMAdType::AppOpen: return "count_APPOPEN";
        default: return nullptr;
    }
}

void LMMediationImpressionCounter::IncrementCount(LMAdType kind) {
    const char* key = KeyOf(kind);
    if (!key) {
        engine::Log::Info("Can't increment count for ad type: " + std::string(AdTypeName(kind)));
        return;
    }
    engine::Preferences& prefs = engine::Preferences::Current();
    // A missing key reads as 0, which makes the first stored count 1.
    const std::int32_t count = prefs.GetInt(key, 0) + 1;
    prefs.SetInt(key, count);
    engine::Log::Info("[Measurement][ImprCounter]Incremented count for ad type: " + std::string(AdTypeName(kind)) +
                      " " + std::to_string(count));
}

std::int32_t LMMediationImpressionCounter::GetTotalCount(LMAdType kind) {
    const char* key = KeyOf(kind);
    // A kind without a key gives 0, the same as a kind that has not been shown yet.
    return key ? engine::Preferences::Current().GetInt(key, 0) : 0;
}

}  // namespace kit

/*
 * Reports milestones of lifetime ad value to the social service. InitializeModule subscribes Check
 * to the impressions, and Check tests the lifetime value against each threshold and logs one event
 * per crossing. No list of sent thresholds is kept: a crossing is judged from the lifetime value
 * and the ad's revenue.
 */
#include "kit/lm_facebook_ltv_tracker.h"

#include "engine/core/engine.h"
#include "engine/services/social_service.h"
#include "engine/storage/preferences.h"
#include "kit/lm_facebook.h"
#include "kit/lm_ltv_thresholds.h"
#include "kit/lm_mediation_impressions.h"
#include "kit/lm_mediation_ltv_tracker.h"
#include "kit/lm_mmp_manager.h"
#include "kit/lm_singleton.h"

namespace kit {

LMModule* LMFacebookLtvTracker::Parent() const { return LMSingleton<LMMMPManager>::Instance(); }

void LMFacebookLtvTracker::InitializeCallbacks() {
    // The parent is the attribution manager, but the start waits for LMFacebook, which starts the
    // social service that LogAppEvent uses.
    StartOnInitializedOf(*LMSingleton<LMFacebook>::Instance());
}

std::vector<float> LMFacebookLtvTracker::LtvThresholds() const {
    std::vector<float> out;
    if (const LMModuleSettings* s = Settings())
        if (auto it = s->values.find("LtvThresholds"); it != s->values.end() && it->is_array())
            for (const auto& t : *it)
                if (t.is_number()) out.push_back(t.get<float>());
    // Entries that are not numbers have been skipped; a list left empty gives way to these
    // defaults, from 0.01 to 50.
    if (out.empty())
        out = {0.01f, 0.03f, 0.05f, 0.07f, 0.09f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f,
               0.9f,  1.0f,  1.5f,  2.0f,  2.5f,  3.0f, 3.5f, 4.0f, 4.5f, 5.0f, 10.0f, 20.0f, 50.0f};
    return out;
}

void LMFacebookLtvTracker::LogAppEvent(float threshold) {
    if (auto* port = engine::Engine::Current().Services().Find<engine::SocialService>())
        port->LogAppEvent(LMLtvThresholds::SocialEventName(threshold), {});
}

void LMFacebookLtvTracker::Check(const LMAdInfo& ad) {
    const double ltv = LMMediationLtvTracker::GetImpressionLtvValue();
    // One impression can cross several thresholds: with the defaults, a lifetime value going from
    // 0.02 to 0.06 passes 0.03 and 0.05, so two events are logged.
    for (float t : LtvThresholds())
        if (LMLtvThresholds::Crossed(t, ltv, ad.Revenue)) LogAppEvent(t);
}

void LMFacebookLtvTracker::InitializeModule() {
    // Keeps a repeated initialization from subscribing again, which would log each crossing twice.
    if (!listening_) {
        listening_ = true;
        LMMediationImpressions& impressions = LMMediationImpressions::Current();
        for (LMAdType kind : {LMAdType::Interstitial, LMAdType::Rewarded, LMAdType::Banner, LMAdType::MREC, LMAdType::AppOpen})
            Keep(impressions.Of(kind)->Subscribe([this](const LMAdInfo& ad) { Check(ad); }));
    }
    engine::Preferences& prefs = engine::Preferences::Current();
    // The presence of the key is the marker; the 0 stored under it carries no meaning here.
    if (!prefs.HasKey(PP_EVENT0)) {
        LogAppEvent(0.0f);
        prefs.SetFloat(PP_EVENT0, 0.0f);
    }
    InitializationComplete(true);
}

}  // namespace kit

/*
 * Listens to the ads service from OnWake to OnDestroy and forwards each paid impression to
 * LMMediationImpressions. The listener only posts a copy to the queue; the conversion by KindOf
 * and InfoOf and the report happen when OnFrame drains it.
 */
#include "kit/lm_impression_relay.h"

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "kit/lm_mediation_impressions.h"

namespace kit {

namespace {
engine::AdsService* Port() { return engine::Engine::Current().Services().Find<engine::AdsService>(); }
}  // namespace

LMAdType LMImpressionRelay::KindOf(engine::AdFormat format) {
    switch (format) {
        case engine::AdFormat::Rewarded: return LMAdType::Rewarded;
        case engine::AdFormat::Banner: return LMAdType::Banner;
        case engine::AdFormat::AppOpen: return LMAdType::AppOpen;
        case engine::AdFormat::Mrec: return LMAdType::MREC;
        // A format without a case of its own counts as an interstitial.
        default: return LMAdType::Interstitial;
    }
}

LMAdInfo LMImpressionRelay::InfoOf(const engine::AdImpression& i) {
    double revenue = i.revenue;
    // The negated test also catches NaN: -1 and NaN both become 0 with a warning, while a true 0
    // passes silently.
    if (!(revenue >= 0)) {
        engine::Log::Warning("[LM ApplovinMax] Impression without a known revenue: counted as 0");
        revenue = 0;
    }
    return LMAdInfo(i.unitId, std::string(engine::AdFormatName(i.format)), i.networkName, i.networkPlacement, i.placement,
                    i.creativeId, revenue, i.revenuePrecision);
}

void LMImpressionRelay::OnWake() {
    engine::AdsService* port = Port();
    if (!port) return;
    // The listener holds the queue weakly, so an impression that arrives after the component is
    // gone is dropped.
    std::weak_ptr<LMMainThreadQueue> queue = queue_;
    port->SetImpressionListener([queue](const engine::AdImpression& impression) {
        if (auto q = queue.lock())
            q->Post([impression] { LMMediationImpressions::Current().Report(KindOf(impression.format), InfoOf(impression)); });
    });
}

void LMImpressionRelay::OnDestroy() {
    // The engine may already be gone during shutdown, hence the null check; the empty function
    // detaches the listener.
    if (engine::Engine* eng = engine::Engine::CurrentOrNull())
        if (auto* port = eng->Services().Find<engine::AdsService>()) port->SetImpressionListener({});
}

}  // namespace kit

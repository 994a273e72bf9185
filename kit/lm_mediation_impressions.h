#pragma once
// The run's paid ad impressions, one event per ad kind. Report is the order of work for one impression: the
// "Ad Impression validated: " line, the revenue added to the impression value and the lifetime value, the
// kind's event (subscribers in subscription order, so every consumer sees a value that already holds this
// impression), then the kind's impression counter.
#include "engine/core/event.h"
#include "kit/lm_ad_info.h"
#include "kit/lm_ad_type.h"

namespace kit {

class LMMediationImpressions {
public:
    using ImpressionEvent = engine::Event<const LMAdInfo&>;

    static LMMediationImpressions& Current();

    ImpressionEvent OnInterstitialImpression;
    ImpressionEvent OnBannerImpression;
    ImpressionEvent OnRewardedImpression;
    ImpressionEvent OnCrossPromoImpression;
    ImpressionEvent OnMrecImpression;
    ImpressionEvent OnAppOpenImpression;

    // The event of `kind`; null for kinds without impressions.
    ImpressionEvent* Of(LMAdType kind);
    void Report(LMAdType kind, const LMAdInfo& ad);
};

// Impressions per kind in the preference keys "count_RV", "count_INT", "count_BN", "count_MREC",
// "count_APPOPEN".
class LMMediationImpressionCounter {
public:
    static void IncrementCount(LMAdType kind);
    static std::int32_t GetTotalCount(LMAdType kind);
    // The key of `kind`; null for kinds without one.
    static const char* KeyOf(LMAdType kind);
};

}  // namespace kit

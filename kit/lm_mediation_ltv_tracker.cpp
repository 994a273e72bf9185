/*
 * Adds the revenue of an ad impression to two stored totals, one for impressions alone and one for
 * lifetime value.
 */
#include "kit/lm_mediation_ltv_tracker.h"

#include "engine/log/log.h"
#include "engine/storage/preferences.h"
#include "kit/lm_ltv_measurement.h"

namespace kit {

std::string LMMediationLtvTracker::GetImpressionLtv() {
    return engine::Preferences::Current().GetString(PP_LTV_AD_IMPRESSION, "0");
}

double LMMediationLtvTracker::GetImpressionLtvValue() { return LMLTVMeasurement::ParseInvariant(GetImpressionLtv()); }

void LMMediationLtvTracker::SaveImpressionRevenue(const LMAdInfo& ad) {
    // A missing total reads as "0"; a stored 1.5 plus revenue 0.25 is saved as "1.75".
    const std::string stored = LMLTVMeasurement::FormatInvariant(GetImpressionLtvValue() + ad.Revenue);
    engine::Preferences::Current().SetString(PP_LTV_AD_IMPRESSION, stored);
    // This raises the revenue event, so the impression total is stored first and subscribers find
    // both totals up to date.
    LMLTVMeasurement::AddRevenue(ad.Revenue);
    engine::Log::Info("[LM ApplovinMax] [Measurement][AdLtv]Impression LTV Stored, Total = " + stored);
}

}  // namespace kit

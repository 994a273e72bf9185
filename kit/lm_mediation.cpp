#include "kit/lm_mediation.h"

#include "kit/lm_mediation_manager.h"
#include "kit/lm_singleton.h"

namespace kit {

namespace {
bool Ready(LMAdType kind) {
    LMMediationManager* manager = LMSingleton<LMMediationManager>::Find();
    return manager && manager->IsReady(kind);
}
}  // namespace

bool LMMediation::IsRewardedReady() { return Ready(LMAdType::Rewarded); }
bool LMMediation::IsInterstitialReady() { return Ready(LMAdType::Interstitial); }
bool LMMediation::IsBannerReady() { return Ready(LMAdType::Banner); }

void LMMediation::ShowRewarded(std::function<void(bool)> rewardedCallback, const std::string& placementName) {
    ShowRewardedWithId("", std::move(rewardedCallback), placementName);
}

void LMMediation::ShowRewardedWithId(const std::string& unitId, std::function<void(bool)> rewardedCallback,
                                     const std::string& placementName) {
    if (LMMediationManager* manager = LMSingleton<LMMediationManager>::Find())
        manager->ShowRewarded(unitId, std::move(rewardedCallback), placementName);
}

}  // namespace kit

#pragma once
// Static front of the kit's ads mediation. In a run without the kit, nothing is ready and a show does nothing.
#include <functional>
#include <string>

namespace kit {

class LMMediation {
public:
    static bool IsRewardedReady();
    static bool IsInterstitialReady();
    static bool IsBannerReady();
    // `rewardedCallback` runs on the main thread: true at the reward, false when the ad fails to show; it is
    // not called when the ad is closed early or refused (check IsRewardedReady first).
    static void ShowRewarded(std::function<void(bool)> rewardedCallback, const std::string& placementName);
    static void ShowRewardedWithId(const std::string& unitId, std::function<void(bool)> rewardedCallback,
                                   const std::string& placementName);
};

}  // namespace kit

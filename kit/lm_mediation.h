#pragma once
// Static front of the kit's ads mediation. In a run without the kit, nothing is ready and a show does nothing.
#include <functional>
#include <string>

#include "kit/lm_mediation_callbacks.h"

namespace kit {

class LMMediation {
public:
    // The mediation manager's callback set.
    static LMMediationCallbacks& Callbacks();
    static bool IsRewardedReady();
    static bool IsInterstitialReady();
    static bool IsBannerReady();
    static bool IsMrecReady();
    static bool IsAppOpenReady();
    // `rewardedCallback` runs on the main thread: true at the reward, false when the ad fails to show; it is
    // not called when the ad is closed early or refused (check IsRewardedReady first).
    static void ShowRewarded(std::function<void(bool)> rewardedCallback, const std::string& placementName);
    static void ShowRewardedWithId(const std::string& unitId, std::function<void(bool)> rewardedCallback,
                                   const std::string& placementName);
    // `displayCallback` gets true once the ad has been displayed, false when it fails to show.
    static void ShowInterstitial(const std::string& placementName, std::function<void(bool)> displayCallback);
    static void ShowInterstitialWithId(const std::string& unitId, const std::string& placementName,
                                       std::function<void(bool)> displayCallback);
    static void ShowBanner(const std::string& placementName);
    static void ShowBannerWithId(const std::string& unitId, const std::string& placementName);
    static void HideBanner();
    // `displayCallback` gets true once the MREC has been displayed, false when it fails to show.
    static void ShowMrec(const std::string& placementName, std::function<void(bool)> displayCallback);
    static void ShowMrecWithId(const std::string& unitId, const std::string& placementName,
                               std::function<void(bool)> displayCallback);
    static void HideMrec();
    static void ShowAppOpen(const std::string& placementName, std::function<void(bool)> displayCallback);
    static void ShowAppOpenWithId(const std::string& unitId, const std::string& placementName,
                                  std::function<void(bool)> displayCallback);
    // A further condition an app-open chance must meet.
    static void AddAppOpenCondition(std::function<bool()> condition);
    // Seconds since the last interstitial closed; negative while none has.
    static double TimeSinceLastInterstitial();
};

}  // namespace kit

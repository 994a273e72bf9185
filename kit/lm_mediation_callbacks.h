#pragma once
#include <functional>
#include <string>

#include "kit/lm_module_callbacks.h"

namespace kit {

// The mediation manager's callback set: the show requests its mediation module carries out.
class LMMediationCallbacks : public LMModuleCallbacks {
public:
    // unit id (empty: the default unit), the reward callback, the placement.
    engine::Event<const std::string&, const std::function<void(bool)>&, const std::string&> OnShowRewardedRequest;
    // unit id (empty: the default unit), the display callback, the placement.
    engine::Event<const std::string&, const std::function<void(bool)>&, const std::string&> OnShowInterstitialRequest;
    engine::Event<const std::string&, const std::function<void(bool)>&, const std::string&> OnShowAppOpenRequest;
    // unit id (empty: the default unit), the placement.
    engine::Event<const std::string&, const std::string&> OnShowBannerRequest;
    engine::Event<> OnHideBannerRequest;
    // unit id (empty: the default unit), the display callback, the placement.
    engine::Event<const std::string&, const std::function<void(bool)>&, const std::string&> OnShowMrecRequest;
    engine::Event<> OnHideMrecRequest;
    // The app-open ad's own events: loaded, failed to load, and off the screen again after a show.
    engine::Event<> OnAppOpenLoaded;
    engine::Event<> OnAppOpenLoadFailed;
    engine::Event<> OnAppOpenClosed;
    void Clear() override {
        LMModuleCallbacks::Clear();
        OnShowRewardedRequest.Clear();
        OnShowInterstitialRequest.Clear();
        OnShowAppOpenRequest.Clear();
        OnShowBannerRequest.Clear();
        OnHideBannerRequest.Clear();
        OnShowMrecRequest.Clear();
        OnHideMrecRequest.Clear();
        OnAppOpenLoaded.Clear();
        OnAppOpenLoadFailed.Clear();
        OnAppOpenClosed.Clear();
    }
};

}  // namespace kit

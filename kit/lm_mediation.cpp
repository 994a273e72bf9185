/*
 * Forwards static calls from game code to the one LMMediationManager and holds no state of its
 * own. Apart from Callbacks, the calls look the manager up first; when there is none, readiness is
 * false, requests have no effect and the interstitial time is -1. The variants without a unit id
 * go through their WithId counterpart, so each kind of request reaches the manager at a single
 * place.
 */
#include "kit/lm_mediation.h"

#include "kit/lm_mediation_manager.h"
#include "kit/lm_singleton.h"

namespace kit {

// Returns a reference, which leaves no way to answer that there is no manager, so this goes
// through Instance() and not through the Find() used below.
LMMediationCallbacks& LMMediation::Callbacks() { return LMSingleton<LMMediationManager>::Instance()->Events(); }

namespace {
// Looked up anew for each call and may be null, so the result is tested before use.
LMMediationManager* Manager() { return LMSingleton<LMMediationManager>::Find(); }

bool Ready(LMAdType kind) {
    LMMediationManager* manager = Manager();
    return manager && manager->IsReady(kind);
}
}  // namespace

bool LMMediation::IsRewardedReady() { return Ready(LMAdType::Rewarded); }
bool LMMediation::IsInterstitialReady() { return Ready(LMAdType::Interstitial); }
bool LMMediation::IsBannerReady() { return Ready(LMAdType::Banner); }
bool LMMediation::IsMrecReady() { return Ready(LMAdType::MREC); }
bool LMMediation::IsAppOpenReady() { return Ready(LMAdType::AppOpen); }

void LMMediation::ShowRewarded(std::function<void(bool)> rewardedCallback, const std::string& placementName) {
    // The empty id asks for the default rewarded unit.
    ShowRewardedWithId("", std::move(rewardedCallback), placementName);
}

void LMMediation::ShowRewardedWithId(const std::string& unitId, std::function<void(bool)> rewardedCallback,
                                     const std::string& placementName) {
    // Without a manager the callback is dropped uncalled, so the caller gets neither true nor
    // false.
    if (LMMediationManager* manager = Manager())
        manager->ShowRewarded(unitId, std::move(rewardedCallback), placementName);
}

void LMMediation::ShowInterstitial(const std::string& placementName, std::function<void(bool)> displayCallback) {
    ShowInterstitialWithId("", placementName, std::move(displayCallback));
}

void LMMediation::ShowInterstitialWithId(const std::string& unitId, const std::string& placementName,
                                         std::function<void(bool)> displayCallback) {
    // The manager takes the callback before the placement, the reverse of this signature.
    if (LMMediationManager* manager = Manager()) manager->ShowInterstitial(unitId, std::move(displayCallback), placementName);
}

void LMMediation::ShowBanner(const std::string& placementName) { ShowBannerWithId("", placementName); }

void LMMediation::ShowBannerWithId(const std::string& unitId, const std::string& placementName) {
    if (LMMediationManager* manager = Manager()) manager->ShowBanner(unitId, placementName);
}

void LMMediation::HideBanner() {
    // The request carries no unit id, so it cannot single out one banner.
    if (LMMediationManager* manager = Manager()) manager->HideBanner();
}

void LMMediation::ShowMrec(const std::string& placementName, std::function<void(bool)> displayCallback) {
    ShowMrecWithId("", placementName, std::move(displayCallback));
}

void LMMediation::ShowMrecWithId(const std::string& unitId, const std::string& placementName,
                                 std::function<void(bool)> displayCallback) {
    if (LMMediationManager* manager = Manager()) manager->ShowMrec(unitId, std::move(displayCallback), placementName);
}

void LMMediation::HideMrec() {
    if (LMMediationManager* manager = Manager()) manager->HideMrec();
}

void LMMediation::ShowAppOpen(const std::string& placementName, std::function<void(bool)> displayCallback) {
    ShowAppOpenWithId("", placementName, std::move(displayCallback));
}

void LMMediation::ShowAppOpenWithId(const std::string& unitId, const std::string& placementName,
                                    std::function<void(bool)> displayCallback) {
    if (LMMediationManager* manager = Manager()) manager->ShowAppOpen(unitId, std::move(displayCallback), placementName);
}

void LMMediation::AddAppOpenCondition(std::function<bool()> condition) {
    // With no manager yet, the condition is lost and not kept for later, so it has to be added
    // once the manager exists.
    if (LMMediationManager* manager = Manager()) manager->AddAppOpenCondition(std::move(condition));
}

double LMMediation::TimeSinceLastInterstitial() {
    LMMediationManager* manager = Manager();
    // The manager also answers -1 while no interstitial has closed, so a caller must test for a
    // negative value before comparing with a minimum gap.
    return manager ? manager->TimeSinceLastInterstitial() : -1.0;
}

}  // namespace kit

/*
 * Turns show and hide calls into events on the module's callback set, and answers readiness and
 * app-open questions from the registered units and the remote table. The showing itself is left to
 * the subscribers of those events, so a request nobody listens to has no effect. Units are held as
 * plain pointers and must be unregistered before they are destroyed. NoteInterstitialClosed
 * supplies the time that the cool-down in AppOpenChance measures from.
 */
#include "kit/lm_mediation_manager.h"

#include <algorithm>
#include <exception>

#include "engine/core/time.h"
#include "engine/storage/preferences.h"
#include "kit/lm_core.h"
#include "kit/lm_remote_config_manager.h"
#include "kit/lm_singleton.h"
#include "kit/lm_remote_config_table.h"

namespace kit {

LMModule* LMMediationManager::Parent() const { return LMCore::Instance(); }

void LMMediationManager::InitializeCallbacks() {
    StartOnInitializationOf(*LMCore::Instance());
    // The app-open values are kept in the preferences once remote configuration has them.
    Keep(LMSingleton<LMRemoteConfigManager>::Instance()->Callbacks().OnInitialized.Subscribe([](bool) {
        // The success flag is ignored: the values are copied after a failed remote configuration
        // too, from whatever the table then holds.
        LMRemoteConfigTable& table = LMRemoteConfigTable::Current();
        engine::Preferences& prefs = engine::Preferences::Current();
        prefs.SetInt(RC_APP_OPEN_FREQUENCY, table.GetIntValue(RC_APP_OPEN_FREQUENCY));
        prefs.SetInt(RC_APP_OPEN_COOL_DOWN, table.GetIntValue(RC_APP_OPEN_COOL_DOWN));
    }));
}

void LMMediationManager::OnAwake() {
    LMRemoteConfigTable& table = LMRemoteConfigTable::Current();
    // The default frequency of 0 keeps app-open chances refused until a remote value raises it.
    table.AddDefaultValue(RC_APP_OPEN_FREQUENCY, 0, LMRemoteRange{0, 1e6});
    table.AddDefaultValue(RC_APP_OPEN_COOL_DOWN, 10, LMRemoteRange{0, 1e6});
    table.AddDefaultValue(RC_APP_OPEN_FIRST_SESSION, 1, LMRemoteRange{0, 1e6});
    table.AddDefaultValue(RC_APP_OPEN_COLD_START, 1, LMRemoteRange{0, 1});
}

bool LMMediationManager::IsReady(LMAdType kind) const {
    return std::any_of(units_.begin(), units_.end(), [kind](LMAdUnit* u) { return u->Kind() == kind && u->IsReady(); });
}

// Keeps a std::exception thrown by a subscriber from reaching the code that asked for the ad; it
// is logged and the request ends there. The lambda runs before this returns, so the callers may
// capture their arguments by reference.
void LMMediationManager::Request(const char* what, const std::function<void()>& raise) {
    try {
        raise();
    } catch (const std::exception& e) {
        LogCritical({std::string("An exception was raised while ") + what + " :" + e.what() + "\n"});
    }
}

void LMMediationManager::ShowRewarded(const std::string& unitId, std::function<void(bool)> callback,
                                      const std::string& placement) {
    // Readiness is not checked here; the request is raised even while IsReady is false.
    Request("Showing Rewarded Ad", [&] { Events().OnShowRewardedRequest.Raise(unitId, callback, placement); });
}

void LMMediationManager::ShowInterstitial(const std::string& unitId, std::function<void(bool)> callback,
                                          const std::string& placement) {
    Request("Showing Interstitial Ad", [&] { Events().OnShowInterstitialRequest.Raise(unitId, callback, placement); });
}

void LMMediationManager::ShowAppOpen(const std::string& unitId, std::function<void(bool)> callback,
                                     const std::string& placement) {
    Request("Showing AppOpen Ad", [&] { Events().OnShowAppOpenRequest.Raise(unitId, callback, placement); });
}

void LMMediationManager::ShowBanner(const std::string& unitId, const std::string& placement) {
    Request("Showing Banner Ad", [&] { Events().OnShowBannerRequest.Raise(unitId, placement); });
}

void LMMediationManager::HideBanner() {
    Request("Hiding Banner Ad", [&] { Events().OnHideBannerRequest.Raise(); });
}

void LMMediationManager::ShowMrec(const std::string& unitId, std::function<void(bool)> callback,
                                  const std::string& placement) {
    Request("Showing MREC Ad", [&] { Events().OnShowMrecRequest.Raise(unitId, callback, placement); });
}

void LMMediationManager::HideMrec() {
    Request("Hiding MREC Ad", [&] { Events().OnHideMrecRequest.Raise(); });
}

bool LMMediationManager::AppOpenChance(bool coldStart, bool firstLaunchFlag, double offsetSeconds) {
    LMRemoteConfigTable& table = LMRemoteConfigTable::Current();
    const std::int32_t frequency = table.GetIntValue(RC_APP_OPEN_FREQUENCY);
    // Has to come before the modulo, which would otherwise divide by zero. Chances met while the
    // frequency is 0 are not counted.
    if (frequency <= 0) return false;
    // The count moves before the remaining rules are checked, so a chance refused below has still
    // used its turn. With a frequency of 3, chances 3, 6 and 9 go on; if chance 3 then fails the
    // session rule, the next candidate is chance 6.
    if (++appOpenChances_ % frequency != 0) return false;
    const std::int32_t session = LMCore::Instance()->GetCurrentSessionNumber();
    if (session < table.GetIntValue(RC_APP_OPEN_FIRST_SESSION)) return false;
    if (coldStart && !(session <= 1 ? firstLaunchFlag : table.GetBooleanValue(RC_APP_OPEN_COLD_START))) return false;
    const double since = TimeSinceLastInterstitial();
    // A negative time means there is no interstitial to wait for. With a cool-down of 10 and 7
    // seconds passed, an offset of 2 gives 9 and refuses, while an offset of 3 gives 10 and
    // passes.
    if (since >= 0 && since + offsetSeconds < table.GetIntValue(RC_APP_OPEN_COOL_DOWN)) return false;
    // Stops at the first false, so later conditions may not run; an empty function counts as met.
    return std::all_of(appOpenConditions_.begin(), appOpenConditions_.end(), [](const auto& c) { return !c || c(); });
}

bool LMMediationManager::AppOpenConditionsAllowAnAd() const {
    LMRemoteConfigTable& table = LMRemoteConfigTable::Current();
    if (!table.Has(RC_APP_OPEN_FREQUENCY) || table.GetIntValue(RC_APP_OPEN_FREQUENCY) <= 0) return false;
    return LMCore::Instance()->GetCurrentSessionNumber() >= table.GetIntValue(RC_APP_OPEN_FIRST_SESSION);
}

bool LMMediationManager::IsShowing(LMAdType kind) const {
    return std::any_of(units_.begin(), units_.end(), [kind](const LMAdUnit* u) { return u->Kind() == kind && u->IsShowing(); });
}

double LMMediationManager::TimeSinceLastInterstitial() const {
    // The optional tells a close at game time 0 from no close at all.
    return lastInterstitial_ ? engine::Time::GameTime() - *lastInterstitial_ : -1.0;
}

void LMMediationManager::NoteInterstitialClosed() { lastInterstitial_ = engine::Time::GameTime(); }

}  // namespace kit

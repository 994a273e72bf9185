/*
 * Drives one ad unit through a cycle of load, ready, showing and load again. Load and Show ask the
 * ads service, whose answers are posted to the main-thread queue before they touch the unit's
 * flags. The end of a show, whether by an answer or by Hide, starts the next load, so an ad is
 * normally being fetched before it is needed.
 */
#include "kit/lm_ad_unit.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "kit/lm_analytics.h"
#include "kit/lm_core.h"
#include "kit/lm_mediation_manager.h"
#include "kit/lm_module.h"
#include "kit/lm_singleton.h"

namespace kit {

namespace {
// Null when no ads service is registered; the callers test for it.
engine::AdsService* Port() { return engine::Engine::Current().Services().Find<engine::AdsService>(); }
}  // namespace

engine::AdFormat LMAdUnit::Format() const {
    switch (kind_) {
        case LMAdType::Rewarded: return engine::AdFormat::Rewarded;
        case LMAdType::Banner: return engine::AdFormat::Banner;
        case LMAdType::AppOpen: return engine::AdFormat::AppOpen;
        case LMAdType::MREC: return engine::AdFormat::Mrec;
        // Kinds without a case of their own, such as CROSSPROMO, are treated as interstitials.
        default: return engine::AdFormat::Interstitial;
    }
}

void LMAdUnit::Load() {
    engine::AdsService* port = Port();
    // At most one request runs at a time, and a loaded ad is kept until it is shown.
    if (!port || loading_ || ready_) return;
    loading_ = true;
    loadStart_ = engine::Time::GameTime();
    // Only a weak reference goes into the service's callback, so a pending request does not keep
    // the queue alive.
    std::weak_ptr<LMMainThreadQueue> queue = queue_;
    port->Load(Format(), unitId_, [this, queue](bool loaded) {
        if (auto q = queue.lock())
            q->Post([this, loaded] {
                loading_ = false;
                ready_ = loaded;
                // The seconds run until the queue handles the answer, so they include the wait in
                // the queue.
                if (loadListener_) loadListener_(*this, loaded, engine::Time::GameTime() - loadStart_);
            });
    });
}

bool LMAdUnit::Show(const std::string& placement, std::function<void(bool)> callback) {
    const std::string kind(AdTypeName(kind_));
    LMCore* core = LMSingleton<LMCore>::Find();
    if (core && core->IsNoAd(kind_)) {
        owner_.LogWarning({kind + "Ad will not show : Ads removed."});
        return false;
    }
    // A refused show still starts a load, so a later try can succeed. ready_ also drops when a
    // show begins, so a second Show during the first usually ends here and fetches the next ad.
    if (!ready_) {
        LMAnalytics::NewDesignEvent(kind + "NoAd" + placement + ":NoAdReady", 0);
        Load();
        owner_.Log({"Ad is not ready : " + kind});
        return false;
    }
    if (showing_) {
        owner_.LogWarning({"Ad is already showing : " + kind});
        return false;
    }
    engine::AdsService* port = Port();
    if (!port) return false;
    // The callback and flags are set before the service is asked, because Shown ignores an answer
    // that finds showing_ false.
    callback_ = std::move(callback);
    showing_ = true;
    ready_ = false;
    owner_.Log({"Show Ad requested : " + kind + " : " + placement});
    std::weak_ptr<LMMainThreadQueue> queue = queue_;
    port->Show(Format(), unitId_, placement,
               [this, queue](engine::AdShowOutcome outcome) {
                   if (auto q = queue.lock()) q->Post([this, outcome] { Shown(outcome); });
               });
    LMAnalytics::NewDesignEvent(kind + placement + ":succeeded", 0);
    return true;
}

void LMAdUnit::Hide() {
    if (!showing_) return;
    if (engine::AdsService* port = Port()) port->Hide(Format(), unitId_);
    showing_ = false;
    Load();
}

void LMAdUnit::Shown(engine::AdShowOutcome outcome) {
    if (!showing_) return;  // a banner hidden before its service answered
    showing_ = false;
    // Moved out before anything else runs, so a callback that calls Show again can store a new one
    // without losing this one.
    std::function<void(bool)> callback = std::move(callback_);
    callback_ = nullptr;
    if (kind_ == LMAdType::Interstitial && outcome != engine::AdShowOutcome::Failed)
        if (LMMediationManager* manager = LMSingleton<LMMediationManager>::Find()) manager->NoteInterstitialClosed();
    if (kind_ == LMAdType::AppOpen)
        if (LMMediationManager* manager = LMSingleton<LMMediationManager>::Find()) manager->Events().OnAppOpenClosed.Raise();
    Load();
    if (!callback) return;
    if (kind_ != LMAdType::Rewarded) {
        // For these kinds an early close still counts as displayed and gives true.
        callback(outcome != engine::AdShowOutcome::Failed);
        return;
    }
    if (outcome == engine::AdShowOutcome::ClosedEarly) return;
    callback(outcome == engine::AdShowOutcome::Rewarded);
}

}  // namespace kit

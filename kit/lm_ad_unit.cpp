#include "kit/lm_ad_unit.h"

#include "engine/core/engine.h"
#include "kit/lm_analytics.h"
#include "kit/lm_core.h"
#include "kit/lm_module.h"
#include "kit/lm_singleton.h"

namespace kit {

namespace {
engine::AdsService* Port() { return engine::Engine::Current().Services().Find<engine::AdsService>(); }
}  // namespace

engine::AdFormat LMAdUnit::Format() const {
    switch (kind_) {
        case LMAdType::Rewarded: return engine::AdFormat::Rewarded;
        case LMAdType::Banner: return engine::AdFormat::Banner;
        default: return engine::AdFormat::Interstitial;
    }
}

void LMAdUnit::Load() {
    engine::AdsService* port = Port();
    if (!port || loading_ || ready_) return;
    loading_ = true;
    std::weak_ptr<LMMainThreadQueue> queue = queue_;
    port->Load(Format(), unitId_, [this, queue](bool loaded) {
        if (auto q = queue.lock())
            q->Post([this, loaded] {
                loading_ = false;
                ready_ = loaded;
            });
    });
}

void LMAdUnit::Show(const std::string& placement, std::function<void(bool)> callback) {
    const std::string kind(AdTypeName(kind_));
    LMCore* core = LMSingleton<LMCore>::Find();
    if (core && core->IsNoAd(kind_)) {
        owner_.LogWarning({kind + "Ad will not show : Ads removed."});
        return;
    }
    if (!ready_) {
        LMAnalytics::NewDesignEvent(kind + "NoAd" + placement + ":NoAdReady", 0);
        Load();
        owner_.Log({"Ad is not ready : " + kind});
        return;
    }
    if (showing_) {
        owner_.LogWarning({"Ad is already showing : " + kind});
        return;
    }
    engine::AdsService* port = Port();
    if (!port) return;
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
}

void LMAdUnit::Shown(engine::AdShowOutcome outcome) {
    showing_ = false;
    std::function<void(bool)> callback = std::move(callback_);
    callback_ = nullptr;
    Load();
    if (!callback || outcome == engine::AdShowOutcome::ClosedEarly) return;
    callback(outcome == engine::AdShowOutcome::Rewarded);
}

}  // namespace kit

#pragma once
// One ad unit of the mediation service: loads, reports readiness and shows, under the run's no-ads state.
// Completions of the service arrive through the owner's main-thread queue.
#include <functional>
#include <memory>
#include <string>

#include "engine/services/ads_service.h"
#include "kit/lm_ad_type.h"
#include "kit/lm_main_thread_queue.h"

namespace kit {

class LMModule;

class LMAdUnit {
public:
    LMAdUnit(LMAdType kind, std::string unitId, LMModule& owner, std::shared_ptr<LMMainThreadQueue> queue)
        : kind_(kind), unitId_(std::move(unitId)), owner_(owner), queue_(std::move(queue)) {}

    LMAdType Kind() const { return kind_; }
    const std::string& UnitId() const { return unitId_; }
    bool IsReady() const { return ready_; }
    bool IsShowing() const { return showing_; }

    void Load();
    // Told of every load's end: the unit, whether it loaded, and the load's game seconds.
    void SetLoadListener(std::function<void(const LMAdUnit&, bool, double)> listener) { loadListener_ = std::move(listener); }
    // Shows the ad. For a rewarded ad `callback` gets true at the reward, false when the ad fails to show, nothing
    // when it is closed early; for the other kinds true once the ad has been displayed, false when it fails to
    // show. A refused show (ads removed, not ready, already showing) calls nothing. Returns whether the ad was
    // asked to show.
    bool Show(const std::string& placement, std::function<void(bool)> callback);
    // Takes a shown banner or MREC off the screen.
    void Hide();

private:
    engine::AdFormat Format() const;
    void Shown(engine::AdShowOutcome outcome);

    LMAdType kind_;
    std::string unitId_;
    LMModule& owner_;
    std::shared_ptr<LMMainThreadQueue> queue_;  // a service answering after the owner is gone posts nowhere
    bool ready_ = false;
    bool loading_ = false;
    bool showing_ = false;
    std::function<void(bool)> callback_;
    std::function<void(const LMAdUnit&, bool, double)> loadListener_;
    double loadStart_ = 0;
};

}  // namespace kit

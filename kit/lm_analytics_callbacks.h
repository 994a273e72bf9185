#pragma once
#include <string>

#include "engine/services/analytics_service.h"
#include "kit/lm_analytics_types.h"
#include "kit/lm_module_callbacks.h"

namespace kit {

// The analytics manager's callback set: the design, progression and ad events its analytics modules relay.
class LMAnalyticsCallbacks : public LMModuleCallbacks {
public:
    engine::Event<const std::string&, double, const engine::AnalyticsFields&> OnDesignEvent;
    // status, prog01, prog02, prog03 (empty when not given), score.
    engine::Event<LevelStatus, const std::string&, const std::string&, const std::string&, std::int32_t> OnProgressionEvent;
    // action, ad type, SDK name, placement.
    engine::Event<AdAction, AdType, const std::string&, const std::string&> OnAdEvent;
    void Clear() override {
        LMModuleCallbacks::Clear();
        OnDesignEvent.Clear();
        OnProgressionEvent.Clear();
        OnAdEvent.Clear();
    }
};

}  // namespace kit

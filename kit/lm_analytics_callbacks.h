#pragma once
#include <string>

#include "engine/services/analytics_service.h"
#include "kit/lm_module_callbacks.h"

namespace kit {

// The analytics manager's callback set: the design events its analytics modules relay.
class LMAnalyticsCallbacks : public LMModuleCallbacks {
public:
    engine::Event<const std::string&, double, const engine::AnalyticsFields&> OnDesignEvent;
    void Clear() override {
        LMModuleCallbacks::Clear();
        OnDesignEvent.Clear();
    }
};

}  // namespace kit

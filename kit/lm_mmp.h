#pragma once
// The attribution side's callbacks and its static front: the attribution received from the service and the
// deferred deep links.
#include <string>

#include "kit/lm_module_callbacks.h"

namespace kit {

struct LMAttributionInfo {
    std::string network, adgroup, campaign, creative, trackerName, trackerToken;
};

class LMMMPCallbacks : public LMModuleCallbacks {
public:
    engine::Event<const std::string&> OnDeferredDeepLink;
    engine::Event<const LMAttributionInfo&> OnAttributionChanged;
    void Clear() override {
        LMModuleCallbacks::Clear();
        OnDeferredDeepLink.Clear();
        OnAttributionChanged.Clear();
    }
};

class LMMMP {
public:
    // The attribution manager's callbacks.
    static LMMMPCallbacks& Callbacks();
};

}  // namespace kit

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
    void Clear() override {
        LMModuleCallbacks::Clear();
        OnShowRewardedRequest.Clear();
    }
};

}  // namespace kit

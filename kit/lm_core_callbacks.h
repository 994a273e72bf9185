#pragma once
// The root's callback set, held by the run (Engine::Services()) so that the game can subscribe before the
// root exists: the base events and OnAdsRemoved.
#include "kit/lm_module_callbacks.h"

namespace kit {

class LMCoreCallbacks : public LMModuleCallbacks {
public:
    engine::Event<> OnAdsRemoved;
    void Clear() override {
        LMModuleCallbacks::Clear();
        OnAdsRemoved.Clear();
    }
};

}  // namespace kit

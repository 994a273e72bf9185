#pragma once
// A module's callback set: OnStart, Initialization (the module began its own work; child modules start on
// it) and OnInitialized (the module's whole subtree completed, with its success).
#include "engine/core/event.h"

namespace kit {

class LMModuleCallbacks {
public:
    virtual ~LMModuleCallbacks() = default;
    engine::Event<> OnStart;
    engine::Event<> Initialization;
    engine::Event<bool> OnInitialized;

    // Drops every subscriber.
    virtual void Clear() {
        OnStart.Clear();
        Initialization.Clear();
        OnInitialized.Clear();
    }
};

}  // namespace kit

#pragma once
// Static front of the kit's root module.
#include "kit/lm_core_callbacks.h"

namespace kit {

class LumoraSDK {
public:
    // The running engine's callback set.
    static LMCoreCallbacks& Callbacks();
    static bool IsInitialized();
};

}  // namespace kit

#pragma once
// The kit root's callback set: the module tree's initialised event, raised with the tree's outcome.
#include "engine/core/event.h"

namespace kit {

class LMCoreCallbacks {
public:
    engine::Event<bool> OnInitialized;
};

}  // namespace kit

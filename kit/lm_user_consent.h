#pragma once
// Static front of the kit's consent: OnComplete, raised once when the consent module completes, releases the
// attribution and analytics modules. The event belongs to the run.
#include "engine/core/event.h"

namespace kit {

class LMUserConsent {
public:
    static engine::Event<>& OnComplete();
    // Raises OnComplete the first time in the run; later calls do nothing.
    static void TriggerCompleteCallback();
    static bool IsComplete();
};

}  // namespace kit

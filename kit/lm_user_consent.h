#pragma once
// Static front of the kit's consent. OnComplete, raised once when the consent module completes, releases the
// attribution and analytics modules; the event belongs to the run. The other members read the answers the
// consent steps keep and ask those steps to show their prompts again.
#include <string>

#include "engine/core/event.h"
#include "kit/lm_gdpr_status.h"
#include "kit/lm_location.h"
#include "kit/lm_module_callbacks.h"

namespace kit {

class LMUserConsent {
public:
    static engine::Event<>& OnComplete();
    // Raises OnComplete the first time in the run; later calls do nothing.
    static void TriggerCompleteCallback();
    static bool IsComplete();

    // The consent module's callback set.
    static LMModuleCallbacks& Callbacks();
    // The tracking answer of the tracking step.
    static bool IsAttCompliant();
    // The privacy answer of the privacy step.
    static LMGDPRStatus GdprStatus();
    // True when the consent-management service left a consent string.
    static bool IsIABCompliant();
    static std::string ConsentString();
    static Location GetLocation();
    // Tracking authorised, targeted advertising accepted and the age limit met.
    static bool HasFullConsent();
    static void ShowATT();
    static void ShowGDPR();
};

}  // namespace kit

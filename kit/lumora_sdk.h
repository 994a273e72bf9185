#pragma once
// Static front of the kit's root module. Callbacks belong to the run, so the game may subscribe before the
// kit exists; OnInitialized is raised when the whole module tree has completed, with its success: at most once
// per outcome (false first and true later is possible, true twice is not).
#include <cstdint>
#include <span>

#include "kit/lm_ad_type.h"
#include "kit/lm_core_callbacks.h"

namespace kit {

class LumoraSDK {
public:
    static LMCoreCallbacks& Callbacks();
    // False in a run without the kit.
    static bool IsInitialized();
    static void RemoveAds(std::span<const LMAdType> kinds);
    static void RestoreAds();
    static bool IsNoAd(LMAdType kind);
    static bool IsFirstConnection();
    // The root's view of the connection (the no-internet check's last answer).
    static bool IsConnectedToInternet();
    static std::int32_t DaysSinceFirstCo();
    static std::int32_t DaysSinceLastCo();
    static std::int32_t CurrentSessionNumber();
};

}  // namespace kit

/*
 * Forwards static calls to the single LMCore and keeps no state of its own. The callbacks come
 * from the current engine's services instead, so subscribing never touches LMCore.
 */
#include "kit/lumora_sdk.h"

#include "engine/core/engine.h"
#include "kit/lm_core.h"
#include "kit/lm_singleton.h"

namespace kit {

LMCoreCallbacks& LumoraSDK::Callbacks() { return engine::Engine::Current().Services().Get<LMCoreCallbacks>(); }

bool LumoraSDK::IsInitialized() {
    // Find may give null, which the next line turns into false before IsInitialized is called on
    // it.
    LMCore* root = LMSingleton<LMCore>::Find();
    return root && root->IsInitialized();
}

// Precondition for this and the forwards below: Instance must yield a root, as its result is
// dereferenced directly.
void LumoraSDK::RemoveAds(std::span<const LMAdType> kinds) { LMCore::Instance()->RemoveAds(kinds); }
void LumoraSDK::RestoreAds() { LMCore::Instance()->RestoreAds(); }
bool LumoraSDK::IsNoAd(LMAdType kind) { return LMCore::Instance()->IsNoAd(kind); }
bool LumoraSDK::IsConnectedToInternet() { return LMCore::Instance()->HasInternetConnection(); }
bool LumoraSDK::IsFirstConnection() { return LMCore::Instance()->IsFirstConnection(); }
std::int32_t LumoraSDK::DaysSinceFirstCo() { return LMCore::Instance()->DaysSinceFirstConnection(); }
std::int32_t LumoraSDK::DaysSinceLastCo() { return LMCore::Instance()->DaysSinceLastConnection(); }
std::int32_t LumoraSDK::CurrentSessionNumber() { return LMCore::Instance()->GetCurrentSessionNumber(); }

}  // namespace kit

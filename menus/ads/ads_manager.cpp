/*
 * Fetches the power-up factors from the running engine's service registry on each call.
 */
#include "menus/ads/ads_manager.h"

#include "engine/core/engine.h"

namespace gameplay {

PowerUpFactors& AdsManager::PowerUps() { return engine::Engine::Current().Services().Get<PowerUpFactors>(); }

}  // namespace gameplay

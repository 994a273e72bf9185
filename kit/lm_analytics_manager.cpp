/*
 * Hangs the analytics manager under the core module and ties its start to the consent-complete
 * event.
 */
#include "kit/lm_analytics_manager.h"

#include "kit/lm_core.h"
#include "kit/lm_user_consent.h"

namespace kit {

LMModule* LMAnalyticsManager::Parent() const { return LMCore::Instance(); }

void LMAnalyticsManager::InitializeCallbacks() { Keep(LMUserConsent::OnComplete().Subscribe([this] { Initialize(); })); }

}  // namespace kit

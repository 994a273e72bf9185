#include "kit/lm_kit.h"

#include "engine/core/scene_object.h"
#include "kit/lm_analytics_manager.h"
#include "kit/lm_att_manager.h"
#include "kit/lm_att_pre_popup_manager.h"
#include "kit/lm_attribution.h"
#include "kit/lm_attribution_ltv_tracker.h"
#include "kit/lm_attribution_purchase_tracker.h"
#include "kit/lm_consent_form.h"
#include "kit/lm_core.h"
#include "kit/lm_custom_consent.h"
#include "kit/lm_first_analytics.h"
#include "kit/lm_gdpr_manager.h"
#include "kit/lm_mediation_manager.h"
#include "kit/lm_mediation_sdk.h"
#include "kit/lm_mmp_manager.h"
#include "kit/lm_platform_att.h"
#include "kit/lm_remote_config_manager.h"
#include "kit/lm_second_analytics.h"
#include "kit/lm_social.h"
#include "kit/lm_social_ltv_tracker.h"
#include "kit/lm_user_consent_manager.h"

namespace kit {

void AddKitModules(engine::SceneObject& o) {
    o.AddComponent<LMCore>();
    o.AddComponent<LMRemoteConfigManager>();
    o.AddComponent<LMMediationManager>();
    o.AddComponent<LMMediationSdk>();
    o.AddComponent<LMUserConsentManager>();
    o.AddComponent<LMATTPrePopupManager>();
    o.AddComponent<LMATTManager>();
    o.AddComponent<LMPlatformATT>();
    o.AddComponent<LMGDPRManager>();
    o.AddComponent<LMConsentForm>();
    o.AddComponent<LMCustomConsent>();
    o.AddComponent<LMMMPManager>();
    o.AddComponent<LMAttribution>();
    o.AddComponent<LMSocial>();
    o.AddComponent<LMSocialLtvTracker>();
    o.AddComponent<LMAttributionLtvTracker>();
    o.AddComponent<LMAnalyticsManager>();
    o.AddComponent<LMFirstAnalytics>();
    o.AddComponent<LMSecondAnalytics>();
    o.AddComponent<LMAttributionPurchaseTracker>();
}

}  // namespace kit

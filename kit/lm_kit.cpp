/*
 * Attaches the kit's components to one scene object in a fixed sequence. The modules reach one
 * another through LMSingleton: LMGoogleUMP finds LMGDPRManager that way, and LMGDPRManager finds
 * LMUserConsentManager.
 */
#include "kit/lm_kit.h"

#include "engine/core/scene_object.h"
#include "kit/lm_analytics_manager.h"
#include "kit/lm_att_manager.h"
#include "kit/lm_att_pre_popup_manager.h"
#include "kit/lm_adjust.h"
#include "kit/lm_adjust_ltv_tracker.h"
#include "kit/lm_adjust_purchase_tracker.h"
#include "kit/lm_google_ump.h"
#include "kit/lm_core.h"
#include "kit/lm_custom_gdpr.h"
#include "kit/lm_game_analytics.h"
#include "kit/lm_gdpr_manager.h"
#include "kit/lm_mediation_manager.h"
#include "kit/lm_max.h"
#include "kit/lm_mmp_manager.h"
#include "kit/lm_platform_att.h"
#include "kit/lm_remote_config_manager.h"
#include "kit/lm_fire_base.h"
#include "kit/lm_facebook.h"
#include "kit/lm_facebook_ltv_tracker.h"
#include "kit/lm_user_consent_manager.h"
#include "kit/lm_impression_relay.h"

namespace kit {

void AddKitModules(engine::SceneObject& o) {
    // The consent forms ask it for the connection state, and the loading screen reads its share of
    // completed modules.
    o.AddComponent<LMCore>();
    o.AddComponent<LMRemoteConfigManager>();
    o.AddComponent<LMMediationManager>();
    o.AddComponent<LMMax>();
    o.AddComponent<LMUserConsentManager>();
    o.AddComponent<LMATTPrePopupManager>();
    // Its isATTCompliant can decide whether a consent form is shown or refused automatically.
    o.AddComponent<LMATTManager>();
    o.AddComponent<LMPlatformATT>();
    // Parent of LMGoogleUMP below, which runs its form when the effective "GdprType" is 2.
    o.AddComponent<LMGDPRManager>();
    o.AddComponent<LMGoogleUMP>();
    o.AddComponent<LMCustomGDPR>();
    o.AddComponent<LMMMPManager>();
    o.AddComponent<LMAdjust>();
    o.AddComponent<LMFacebook>();
    o.AddComponent<LMFacebookLtvTracker>();
    o.AddComponent<LMAdjustLtvTracker>();
    o.AddComponent<LMAnalyticsManager>();
    o.AddComponent<LMGameAnalytics>();
    o.AddComponent<LMFireBase>();
    o.AddComponent<LMAdjustPurchaseTracker>();
    // Needs this object's frames: impressions wait in its queue until OnFrame drains them.
    o.AddComponent<LMImpressionRelay>();
}

}  // namespace kit

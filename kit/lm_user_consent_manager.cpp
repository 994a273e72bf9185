/*
 * Registers two order settings on waking, subscribes to remote configuration's completion, and on
 * starting reads the settings and chains the tracking and privacy steps through their callbacks.
 * The steps are separate components found or created on demand; this one decides their order and
 * starts the first.
 */
#include "kit/lm_user_consent_manager.h"

#include <vector>

#include "kit/lm_att_manager.h"
#include "kit/lm_att_pre_popup_manager.h"
#include "kit/lm_core.h"
#include "kit/lm_gdpr_manager.h"
#include "kit/lm_remote_config_manager.h"
#include "kit/lm_remote_config_table.h"
#include "kit/lm_singleton.h"
#include "kit/lm_user_consent.h"

namespace kit {

LMModule* LMUserConsentManager::Parent() const { return LMSingleton<LMCore>::Instance(); }

void LMUserConsentManager::InitializeCallbacks() {
    InitWithoutTimer();
    StartOnInitializedOf(*LMSingleton<LMRemoteConfigManager>::Instance());
    // The outcome flag is ignored, so a failed initialization raises the completion event as well.
    Keep(Callbacks().OnInitialized.Subscribe([](bool) { LMUserConsent::TriggerCompleteCallback(); }));
}

void LMUserConsentManager::OnAwake() {
    // Without these registrations both reads would log an error and give false, which for the
    // first setting reverses the step order. The numbers are read back as flags, 1 as true and 0
    // as false.
    LMRemoteConfigTable::Current().AddDefaultValue(RC_GDPR_BEFORE_ATT, 1, LMRemoteRange{0, 1});
    LMRemoteConfigTable::Current().AddDefaultValue(RC_GDPR_IF_ATT_REFUSED, 0, LMRemoteRange{0, 1});
}

void LMUserConsentManager::InitializeModule() {
    LMRemoteConfigTable& table = LMRemoteConfigTable::Current();
    isGdprBeforeATT_ = table.GetBooleanValue(RC_GDPR_BEFORE_ATT);
    mustShowGdprIfAttRefused_ = table.GetBooleanValue(RC_GDPR_IF_ATT_REFUSED);
    InitializationComplete(true);
    InitializeOrder();
}

void LMUserConsentManager::InitializeOrder() {
    LMModule* prePopup = LMSingleton<LMATTPrePopupManager>::Instance();
    LMModule* att = LMSingleton<LMATTManager>::Instance();
    LMModule* gdpr = LMSingleton<LMGDPRManager>::Instance();
    const std::vector<LMModule*> steps =
        isGdprBeforeATT_ ? std::vector<LMModule*>{gdpr, prePopup, att} : std::vector<LMModule*>{prePopup, att, gdpr};
    // All links are made before the first step starts, since a step that completes inside
    // Initialize would otherwise finish with no follower subscribed. Three steps give two links;
    // the last has none.
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        LMModule* next = steps[i + 1];
        Keep(steps[i]->Callbacks().OnInitialized.Subscribe([next](bool) { next->Initialize(); }));
    }
    steps.front()->Initialize();
}

}  // namespace kit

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
    Keep(Callbacks().OnInitialized.Subscribe([](bool) { LMUserConsent::TriggerCompleteCallback(); }));
}

void LMUserConsentManager::OnAwake() {
    LMRemoteConfigTable::Current().AddDefaultValue("GdprBeforeAtt", 1, LMRemoteRange{0, 1});
    LMRemoteConfigTable::Current().AddDefaultValue("GdprIfAttRefused", 0, LMRemoteRange{0, 1});
}

void LMUserConsentManager::InitializeModule() {
    InitializationComplete(true);
    // The steps run one after the other: the tracking pre-popup, then the tracking prompt and the privacy
    // consent in the order of "GdprBeforeAtt".
    std::vector<LMModule*> steps{LMSingleton<LMATTPrePopupManager>::Instance()};
    LMModule* att = LMSingleton<LMATTManager>::Instance();
    LMModule* gdpr = LMSingleton<LMGDPRManager>::Instance();
    if (LMRemoteConfigTable::Current().GetBooleanValue("GdprBeforeAtt")) {
        steps.push_back(gdpr);
        steps.push_back(att);
    } else {
        steps.push_back(att);
        steps.push_back(gdpr);
    }
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        LMModule* next = steps[i + 1];
        Keep(steps[i]->Callbacks().OnInitialized.Subscribe([next](bool) { next->Initialize(); }));
    }
    steps.front()->Initialize();
}

}  // namespace kit

/*
 * Decides whether this form runs, steps aside or is refused on the player's behalf. Once the
 * manager starts it, the module compares the effective type with its own selector, then asks the
 * consent and tracking modules whether to call StartForm. Forms and the automatic refusal leave
 * through Finish, while a module that was not selected completes without touching the consent.
 */
#include "kit/lm_gdpr_form_module.h"

#include "kit/lm_att_manager.h"
#include "kit/lm_core.h"
#include "kit/lm_gdpr_manager.h"
#include "kit/lm_remote_config_table.h"
#include "kit/lm_singleton.h"
#include "kit/lm_user_consent_manager.h"

namespace kit {

LMModule* LMGDPRFormModule::Parent() const { return LMSingleton<LMGDPRManager>::Instance(); }

LMGDPRManager& LMGDPRFormModule::Manager() const { return *LMSingleton<LMGDPRManager>::Instance(); }

void LMGDPRFormModule::InitializeCallbacks() {
    InitWithoutTimer();
    StartOnInitializationOf(Manager());
}

void LMGDPRFormModule::InitializeModule() {
    finished_ = false;
    LMRemoteConfigTable& table = LMRemoteConfigTable::Current();
    LMCore* core = LMSingleton<LMCore>::Find();
    // A missing LMCore does not count as offline. Offline, a configured 2 becomes 0, so the module
    // with selector 2 steps aside.
    const int type = core && !core->HasInternetConnection() ? 0 : table.GetIntValue(LMGDPRManager::RC_GDPR_TYPE);
    if (type != Selector()) {
        LogWarning({"GDPPR config is set to " + std::to_string(type) + " = No " + ModuleInfo().Name});
        InitializationComplete(true);
        return;
    }
    LMUserConsentManager* consent = LMSingleton<LMUserConsentManager>::Find();
    LMATTManager* att = LMSingleton<LMATTManager>::Find();
    const bool gdprFirst = consent && consent->IsGdprBeforeATT();
    const bool ifRefused = consent && consent->MustShowGdprIfAttRefused();
    if (gdprFirst || ifRefused || !att || att->isATTCompliant) {
        StartForm();
        return;
    }
    Log({"ATT refused : GDPR refused automatically"});
    Finish(LMGDPRStatus::Refused(), true);
}

void LMGDPRFormModule::Finish(const LMGDPRStatus& status, bool given) {
    // The first answer wins; a later one in the same initialisation is dropped.
    if (finished_) return;
    finished_ = true;
    Manager().UpdateConsent(status, given);
    InitializationComplete(true);
}

}  // namespace kit

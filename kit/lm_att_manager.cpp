/*
 * Places the tracking step under the consent module, completes its own part at once and turns a
 * request for the prompt into the Show event, for its subscribers to act on.
 */
#include "kit/lm_att_manager.h"

#include <exception>

#include "kit/lm_singleton.h"
#include "kit/lm_user_consent_manager.h"

namespace kit {

LMModule* LMATTManager::Parent() const { return LMSingleton<LMUserConsentManager>::Instance(); }

void LMATTManager::InitializeCallbacks() {
    InitWithoutTimer();
}

void LMATTManager::ShowATT() {
    try {
        Events().Show.Raise();
    } catch (const std::exception& e) {
        LogCritical({std::string("An exception was raised while Displaying ATT:") + e.what() + "\n"});
    }
}

void LMATTManager::InitializeModule() {
    InitializationComplete(true);
}

}  // namespace kit

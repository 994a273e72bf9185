/*
 * Keeps the completion event and its fired flag together in the running engine's services, so
 * every caller in a run sees the same pair. The remaining calls hold nothing themselves: they go
 * to the consent, tracking and privacy components, which LMSingleton finds in the scene or
 * creates, so even a plain query can add a component.
 */
#include "kit/lm_user_consent.h"

#include "engine/core/engine.h"
#include "kit/lm_att_manager.h"
#include "kit/lm_gdpr_manager.h"
#include "kit/lm_singleton.h"
#include "kit/lm_user_consent_manager.h"

namespace kit {

namespace {
struct ConsentEvents {
    engine::Event<> onComplete;
    bool fired = false;
};

ConsentEvents& Events() { return engine::Engine::Current().Services().Get<ConsentEvents>(); }
}  // namespace

engine::Event<>& LMUserConsent::OnComplete() { return Events().onComplete; }

void LMUserConsent::TriggerCompleteCallback() {
    ConsentEvents& events = Events();
    if (events.fired) return;
    // The flag is set before raising, so a handler that triggers completion again returns at once,
    // and one that asks IsComplete gets true.
    events.fired = true;
    events.onComplete.Raise();
}

bool LMUserConsent::IsComplete() { return Events().fired; }

LMModuleCallbacks& LMUserConsent::Callbacks() { return LMSingleton<LMUserConsentManager>::Instance()->Callbacks(); }
bool LMUserConsent::IsAttCompliant() { return LMSingleton<LMATTManager>::Instance()->isATTCompliant; }
LMGDPRStatus LMUserConsent::GdprStatus() { return LMSingleton<LMGDPRManager>::Instance()->Status(); }
bool LMUserConsent::IsIABCompliant() { return !ConsentString().empty(); }
std::string LMUserConsent::ConsentString() { return LMSingleton<LMGDPRManager>::Instance()->TcfV2String(); }
Location LMUserConsent::GetLocation() { return LMSingleton<LMGDPRManager>::Instance()->GetLocation(); }

bool LMUserConsent::HasFullConsent() {
    // One status is taken so that both privacy fields come from the same answer. Acceptance with
    // the age limit unmet still gives false.
    const LMGDPRStatus status = GdprStatus();
    return IsAttCompliant() && status.TargetedAdvertisingAccepted && status.IsAboveAgeLimit;
}

void LMUserConsent::ShowATT() { LMSingleton<LMATTManager>::Instance()->ShowATT(); }
void LMUserConsent::ShowGDPR() { LMSingleton<LMGDPRManager>::Instance()->ShowGDPR(); }

}  // namespace kit

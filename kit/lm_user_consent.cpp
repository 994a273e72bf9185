/*
 * Keeps the consent event and its fired flag together in one service of the running engine, so
 * both belong to the same run.
 */
#include "kit/lm_user_consent.h"

#include "engine/core/engine.h"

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
    // Set before raising, so handlers already see IsComplete as true and a nested trigger returns
    // early.
    events.fired = true;
    events.onComplete.Raise();
}

bool LMUserConsent::IsComplete() { return Events().fired; }

}  // namespace kit

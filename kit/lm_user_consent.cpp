#include "kit/lm_user_consent.h"

#include "engine/core/engine.h"

namespace kit {

namespace {
struct ConsentEvents {
    engine::Event<> onComplete;
};
}  // namespace

engine::Event<>& LMUserConsent::OnComplete() { return engine::Engine::Current().Services().Get<ConsentEvents>().onComplete; }

}  // namespace kit

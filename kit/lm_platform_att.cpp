#include "kit/lm_platform_att.h"

#include "engine/core/engine.h"
#include "engine/services/tracking_prompt_service.h"
#include "kit/lm_att_manager.h"
#include "kit/lm_singleton.h"

namespace kit {

LMModule* LMPlatformATT::Parent() const { return LMSingleton<LMATTManager>::Instance(); }

void LMPlatformATT::InitializeCallbacks() {
    InitWithoutTimer();
    LMATTManager& manager = *LMSingleton<LMATTManager>::Instance();
    StartOnInitializationOf(manager);
    Keep(manager.Events().Show.Subscribe([this] { ShowPrompt(); }));
}

void LMPlatformATT::InitializeModule() {
    Log({"Current platform : Android - No need for ATT"});
    authorized_ = true;
    LMSingleton<LMATTManager>::Instance()->isATTCompliant = true;
    InitializationComplete(true);
}

void LMPlatformATT::ShowPrompt() {
    if (auto* prompt = engine::Engine::Current().Services().Find<engine::TrackingPromptService>())
        prompt->RequestAuthorization([](bool) {});
    Show.Raise();
}

}  // namespace kit

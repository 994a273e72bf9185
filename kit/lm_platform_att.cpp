/*
 * Asks for tracking permission when the tracking step initialises, keeps the answer here and on
 * that step's manager, then completes. Completion is reported as a success even when permission is
 * declined: it means the question was settled.
 */
#include "kit/lm_platform_att.h"

#include "engine/core/engine.h"
#include "engine/services/tracking_prompt_service.h"
#include "kit/lm_att_manager.h"
#include "kit/lm_singleton.h"

namespace kit {

LMModule* LMPlatformATT::Parent() const { return LMSingleton<LMATTManager>::Instance(); }

void LMPlatformATT::InitializeCallbacks() {
    InitWithoutTimer();
    StartOnInitializationOf(*LMSingleton<LMATTManager>::Instance());
}

void LMPlatformATT::InitializeModule() {
    auto* port = engine::Engine::Current().Services().Find<engine::TrackingPromptService>();
    auto answer = [this](bool authorized) {
        authorized_ = authorized;
        // Set before completion is reported, so that whatever runs on completion already reads the
        // final answer.
        LMSingleton<LMATTManager>::Instance()->isATTCompliant = authorized;
        InitializationComplete(true);
    };
    if (!port) {
        Log({"Current platform : Android - No need for ATT"});
        answer(true);  // platforms without the prompt authorise tracking
        return;
    }
    port->RequestAuthorization(answer);
}

}  // namespace kit

#include "kit/lm_core.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "kit/lumora_sdk.h"

namespace kit {

namespace {
engine::Ref<LMCore> g_root;
}

LMCore* LMCore::Instance() { return g_root.Get(); }

void LMCore::OnWake() {
    g_root = this;
    engine::SceneObject::DontDestroyOnLoad(Owner());
}

void LMCore::OnStart() { StartRoutine(CompleteTree()); }

engine::Routine LMCore::CompleteTree() {
    co_await engine::NextFrame{};
    initialized_ = true;
    LumoraSDK::Callbacks().OnInitialized.Raise(true);
}

LMCoreCallbacks& LumoraSDK::Callbacks() { return engine::Engine::Current().Services().Get<LMCoreCallbacks>(); }

bool LumoraSDK::IsInitialized() {
    LMCore* root = LMCore::Instance();
    return root && root->IsInitialized();
}

}  // namespace kit

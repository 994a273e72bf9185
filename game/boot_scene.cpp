#include "game/boot_scene.h"

#include "core/flow/halvex_analytics.h"
#include "engine/core/scene_object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "kit/lm_core.h"

namespace game {

void BuildBootScene() {
    using engine::SceneObject;
    SceneObject* canvas = SceneObject::Create("LoadingCanvas");
    auto* slider = SceneObject::Create("LoadingBar", canvas)->AddComponent<engine::Slider>();
    auto* text = SceneObject::Create("LoadingText", canvas)->AddComponent<engine::Text>();
    auto* loader = SceneObject::Create("HalvexAnalytics")->AddComponent<gameplay::HalvexAnalytics>();
    loader->loadScene = true;
    loader->loadingSlider = slider;
    loader->loadingText = text;
    SceneObject::Create("LumoraSDK")->AddComponent<kit::LMCore>();
}

}  // namespace game

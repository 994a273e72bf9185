/*
 * Builds the loading canvas with its bar and text, then the loader that is pointed at them, and
 * last the root object that receives the kit's modules.
 */
#include "game/boot_scene.h"

#include "core/flow/halvex_analytics.h"
#include "engine/core/scene_object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/scene_building.h"
#include "kit/lm_kit.h"

namespace game {

void BuildBootScene() {
    using engine::SceneObject;
    SceneObject* canvas = SceneObject::Create("LoadingCanvas");
    auto* slider = CreateWith<engine::Slider>("LoadingBar", canvas);
    auto* text = CreateWith<engine::Text>("LoadingText", canvas);
    auto* loader = CreateWith<gameplay::HalvexAnalytics>("HalvexAnalytics");
    loader->loadScene = true;
    // The loader takes pointers to the bar and text, so both are created before it is wired up.
    loader->loadingSlider = slider;
    loader->loadingText = text;
    kit::AddKitModules(*SceneObject::Create("LumoraSDK"));
}

}  // namespace game

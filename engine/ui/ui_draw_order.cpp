#include "engine/ui/ui_draw_order.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_geometry.h"

namespace engine {

void UiDrawOrder::Canvases(std::vector<const Canvas*>& out) {
    out.clear();
    for (Scene* scene : Engine::Current().Scenes().LoadedScenes()) {
        scene->ForEachObject([&out](SceneObject* object) {
            if (object->IsDestroyed() || !object->ActiveInHierarchy()) return;
            const auto* canvas = object->GetComponent<Canvas>();
            if (canvas && canvas->Enabled() && UiGeometry::CanvasOf(*object) == canvas) out.push_back(canvas);
        });
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
}

}  // namespace engine

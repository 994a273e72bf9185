#include "engine/ui/ui_draw_order.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// The outermost canvases at or under `object`, in hierarchy order; inactive subtrees are passed over.
void Collect(const SceneObject& object, std::vector<const Canvas*>& out) {
    if (object.IsDestroyed() || !object.ActiveSelf()) return;
    if (const auto* canvas = object.GetComponent<Canvas>()) {
        if (canvas->Enabled()) out.push_back(canvas);
        return;
    }
    const Transform& node = object.GetTransform();
    for (int i = 0; i < node.ChildCount(); ++i) Collect(node.GetChild(i)->Owner(), out);
}

}  // namespace

void UiDrawOrder::Canvases(std::vector<const Canvas*>& out) {
    out.clear();
    Engine::Current().Scenes().ForEachLoadedScene([&out](const Scene& scene) {
        for (const SceneObject* root : scene.Roots()) Collect(*root, out);
    });
    // Stable, in place and without a buffer: a frame's few dozen canvases arrive mostly in order.
    for (std::size_t i = 1; i < out.size(); ++i)
        for (std::size_t j = i; j > 0 && out[j - 1]->SortingOrder() > out[j]->SortingOrder(); --j)
            std::swap(out[j - 1], out[j]);
}

}  // namespace engine

/*
 * Walks from an object up through its ancestors to find the enabled groups that govern it, and
 * multiplies their alphas.
 */
#include "engine/ui/canvas_group.h"

#include <algorithm>

#include "engine/core/scene_object.h"

namespace engine {

// NaN fails the comparison and becomes 0.
void CanvasGroup::SetAlpha(float alpha) { alpha_ = alpha > 0.0f ? std::min(alpha, 1.0f) : 0.0f; }

void CanvasGroup::ForEachGoverning(const SceneObject& object,
                                   const std::function<bool(const CanvasGroup&)>& visit) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        bool lastLevel = false;
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) continue;
            if (!visit(*group)) return;
            // Only remembered here, so that the object's remaining groups are still visited before
            // the walk ends.
            lastLevel = lastLevel || group->ignoreParentGroups_;
        }
        if (lastLevel) return;
    }
}

float CanvasGroup::AlphaOf(const SceneObject& object) {
    float alpha = 1.0f;
    // Alphas 0.5 and 0.5 give 0.25; no group gives 1.
    ForEachGoverning(object, [&alpha](const CanvasGroup& group) {
        alpha *= group.Alpha();
        return true;
    });
    return alpha;
}

}  // namespace engine

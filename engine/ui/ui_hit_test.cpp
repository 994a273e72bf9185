/*
 * Finds the element under the pointer by running the drawing order backwards: canvases from the
 * last drawn to the first, children from last to first, and an object after all its children. At
 * makes one Search for each canvas that has a screen mapping, and Visit carries the rectangle and
 * the pass-through state from parent to child, so neither is worked out again from the root. The
 * first hit ends the search.
 */
#include "engine/ui/ui_hit_test.h"

#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_draw_order.h"
#include "engine/ui/ui_geometry.h"

namespace engine {
namespace {

bool TakesPointer(const SceneObject& object) {
    if (const auto* image = object.GetComponent<Image>(); image && image->Enabled() && image->RaycastTarget()) return true;
    const auto* button = object.GetComponent<Button>();
    return button && button->Enabled();
}

// Whether the groups on `object` let the pointer through, given whether its parent's did: groups that do not
// block clicks, and groups faded out entirely (a player cannot press what is not shown).
bool PassesThrough(const SceneObject& object, bool parentPasses) {
    bool passes = parentPasses;
    for (const auto& component : object.Components()) {
        const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
        if (!group || !group->Enabled()) continue;
        // Drops the parents' answer before this group's own settings are weighed, so a blocking
        // group can take clicks again under one that lets them through.
        if (group->IgnoreParentGroups()) passes = false;
        passes = passes || !group->BlocksRaycasts() || group->Alpha() <= 0.0f;
    }
    return passes;
}

struct Search {
    Vector2 point;  // in screen pixels
    UiGeometry::ToScreen mapping;

    // The children are searched even when this object lets the pointer through or does not hold
    // the point: a child may reach outside its parent, and a group below may ignore the groups
    // above it.
    SceneObject* Visit(SceneObject& object, const Rect& rect, bool passes) const {
        const Transform& node = object.GetTransform();
        for (int i = node.ChildCount() - 1; i >= 0; --i) {
            SceneObject& child = node.GetChild(i)->Owner();
            if (!child.ActiveSelf() || child.IsDestroyed()) continue;
            if (SceneObject* hit = Visit(child, UiGeometry::ChildRect(rect, child), PassesThrough(child, passes)))
                return hit;
        }
        if (passes || !TakesPointer(object)) return nullptr;
        return mapping.Apply(rect).Contains(point) ? &object : nullptr;
    }
};

}  // namespace

UiHit UiHitTest::At(Vector2 point) {
    std::vector<const Canvas*> canvases;
    UiDrawOrder::Canvases(canvases);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        const std::optional<UiGeometry::ToScreen> mapping = UiGeometry::ScreenMapping(**it);
        if (!mapping) continue;
        SceneObject& root = *(*it)->Owner();
        const Search search{point, *mapping};
        SceneObject* hit = search.Visit(root, UiGeometry::CanvasArea(**it), PassesThrough(root, false));
        if (!hit) continue;
        UiHit result{hit, nullptr};
        for (SceneObject* o = hit; o && !result.control; o = o->Parent()) result.control = o->GetComponent<Button>();
        return result;
    }
    return {};
}

}  // namespace engine

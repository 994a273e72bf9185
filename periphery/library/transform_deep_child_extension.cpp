/*
 * Both searches return the first match in their own visiting order, which decides the result when
 * names repeat. With children A and X, where A also has a child X, breadth-first returns the
 * direct child and depth-first the one under A.
 */
#include "periphery/library/transform_deep_child_extension.h"

#include <deque>

#include "engine/core/scene_object.h"

namespace studio {

engine::Transform* TransformDeepChildExtension::FindDeepChildBreadth(engine::Transform* aParent,
                                                                     std::string_view aName) {
    if (!aParent) return nullptr;
    std::deque<engine::Transform*> queue{aParent};
    while (!queue.empty()) {
        engine::Transform* node = queue.front();
        queue.pop_front();
        if (node->Owner().Name() == aName) return node;
        // Children join the back, so a whole level is tested before the next.
        for (engine::Transform* child : node->Children()) queue.push_back(child);
    }
    return nullptr;
}

engine::Transform* TransformDeepChildExtension::FindDeepChildDepth(engine::Transform* aParent, std::string_view aName) {
    if (!aParent) return nullptr;
    for (engine::Transform* child : aParent->Children()) {
        if (child->Owner().Name() == aName) return child;
        // A child's whole subtree is searched before its next sibling.
        if (engine::Transform* found = FindDeepChildDepth(child, aName)) return found;
    }
    return nullptr;
}

}  // namespace studio

/*
 * Rebuilds a path's point list from its object's child transforms, dropping whatever entries the
 * list held before.
 */
#include "core/props/movement_path.h"

#include "engine/core/transform.h"

namespace gameplay {

void MovementPath::CollectChildren() {
    path_objs.clear();
    engine::Transform& node = GetTransform();
    for (int i = 0; i < node.ChildCount(); ++i) path_objs.emplace_back(&node.GetChild(i)->Owner());
}

}  // namespace gameplay

#pragma once
// Search of a node's subtree by exact, case-sensitive name.
#include <string_view>

#include "engine/core/transform.h"

namespace studio {

class TransformDeepChildExtension {
public:
    // Breadth-first over `aParent` and its descendants, `aParent` itself first.
    static engine::Transform* FindDeepChildBreadth(engine::Transform* aParent, std::string_view aName);
    // Depth-first pre-order over the descendants of `aParent` (not `aParent` itself).
    static engine::Transform* FindDeepChildDepth(engine::Transform* aParent, std::string_view aName);
};

}  // namespace studio

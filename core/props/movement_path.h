#pragma once
// An ordered list of points (the children of its object, in order, unless set otherwise) for a path mover.
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace gameplay {

class MovementPath : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "MovementPath";

    std::vector<engine::Ref<engine::SceneObject>> path_objs;

    // Fills path_objs from the object's children, in order.
    void CollectChildren();
};

}  // namespace gameplay

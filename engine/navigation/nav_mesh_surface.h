#pragma once
// Marks a box of the level as navigation geometry. When a scene loads, the NavigationSystem builds its mesh
// from every enabled NavMeshSurface on an active object: the box's top becomes floor where agents can stand
// (when it is flat enough), its sides become walls that keep them off. Floors, slopes and the walls that
// stand on them all carry one; gates and props that come and go carry a NavMeshObstacle instead.
//
// The box is given in the node's frame, like a box collider: `center` and `size` before the node's scale.
#include <string_view>

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace engine {

class NavGeometry;

class NavMeshSurface : public Component {
public:
    static constexpr std::string_view kTypeName = "NavMeshSurface";

    Vector3 center{0.0f, 0.0f, 0.0f};
    Vector3 size{1.0f, 1.0f, 1.0f};

    // Appends the box in world space, as the node places it now.
    void AddTo(NavGeometry& geometry) const;
};

}  // namespace engine

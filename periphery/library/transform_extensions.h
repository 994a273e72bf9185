#pragma once
// One-axis setters for a node's position, rotation and scale, child paths, and a reset.
#include <vector>

#include "engine/core/transform.h"

namespace studio {

class TransformExtensions {
public:
    static void setPosX(engine::Transform& t, float v);
    static void setPosY(engine::Transform& t, float v);
    static void setPosZ(engine::Transform& t, float v);
    static void setPosLocX(engine::Transform& t, float v);
    static void setPosLocY(engine::Transform& t, float v);
    static void setPosLocZ(engine::Transform& t, float v);
    static void setRotX(engine::Transform& t, float degrees);
    static void setRotY(engine::Transform& t, float degrees);
    static void setRotZ(engine::Transform& t, float degrees);
    static void setRotLocX(engine::Transform& t, float degrees);
    static void setRotLocY(engine::Transform& t, float degrees);
    static void setRotLocZ(engine::Transform& t, float degrees);
    static void setScaleX(engine::Transform& t, float v);
    static void setScaleY(engine::Transform& t, float v);
    static void setScaleZ(engine::Transform& t, float v);

    // World position to the origin, local rotation to identity, local scale to one, in this order.
    static void ResetTransformation(engine::Transform& t);

    // Follows child positions from the node; an empty list gives the node itself; null when a position is
    // outside a node's children.
    static engine::Transform* GetChild(engine::Transform& trans, const std::vector<int>& childrenIndex);
};

}  // namespace studio

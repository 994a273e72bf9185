#pragma once
#include <cstdint>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/physics_ids.h"

namespace engine {

// Everything a collider is made of. The pose is the world pose of the node carrying the collider; the shape
// sits at `center` in that node's frame, and the node's scale stretches both (a sphere by the largest axis,
// a capsule's radius by the larger of its two cross axes).
struct ColliderSettings {
    ColliderShape shape = BoxShape{};
    Vector3 center{0, 0, 0};
    bool isTrigger = false;
    bool enabled = true;
    int layer = 0;  // 0..31
    std::uint64_t userData = 0;
    // The rigid body this collider belongs to, or none for a collider that only moves by pose writes.
    BodyId body = BodyId::None;
    Vector3 position{0, 0, 0};
    Quaternion rotation = Quaternion::Identity();
    Vector3 scale{1, 1, 1};
};

}  // namespace engine

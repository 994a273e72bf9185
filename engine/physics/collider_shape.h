#pragma once
// Geometry of a collider, in the frame of the node that carries it (before the node's scale).
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "engine/math/vector3.h"

namespace engine {

struct BoxShape {
    Vector3 halfExtents{0.5f, 0.5f, 0.5f};
};

struct SphereShape {
    float radius = 0.5f;
};

enum class CapsuleAxis { X, Y, Z };

// `height` is the full length from tip to tip, caps included; below 2 * radius the capsule is a sphere.
struct CapsuleShape {
    float radius = 0.5f;
    float height = 2.0f;
    CapsuleAxis axis = CapsuleAxis::Y;
};

// Triangles as three indices each into `vertices`. Triangle meshes are two-sided surfaces: they have no
// inside, and two meshes never touch each other.
struct TriangleMesh {
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> indices;
};

// The mesh data is shared (several colliders may use one level mesh); it must not change once handed over.
struct MeshShape {
    std::shared_ptr<const TriangleMesh> mesh;
};

using ColliderShape = std::variant<BoxShape, SphereShape, CapsuleShape, MeshShape>;

}  // namespace engine

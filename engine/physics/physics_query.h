#pragma once
#include <cstdint>

#include "engine/math/vector3.h"
#include "engine/physics/physics_ids.h"

namespace engine {

inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

// Whether a query reports trigger colliders.
enum class QueryTriggers { Ignore, Collide };

// A hit as the world reports it, naming the collider by id (Physics turns it into a RaycastHit of components).
struct ColliderHit {
    ColliderId collider = ColliderId::None;
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0.0f;
};

}  // namespace engine

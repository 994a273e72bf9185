#pragma once
// Queries over the collider world, where each collider is one object; results are in the engine's types.
#include <cstdint>
#include <vector>

#include "engine/physics/detail/physics_records.h"
#include "engine/physics/physics_query.h"

namespace engine::physics_detail {

struct QueryFilter {
    std::uint32_t layerMask = kAllLayers;
    QueryTriggers triggers = QueryTriggers::Collide;
    bool Accepts(const ColliderRecord& record) const;
};

class ColliderQueries {
public:
    explicit ColliderQueries(btCollisionWorld& world) : world_(world) {}

    // `direction` is of unit length. One hit per collider (its nearest), nearest first, ties by id.
    std::vector<ColliderHit> Ray(const btVector3& origin, const btVector3& direction, float length,
                                const QueryFilter& filter) const;
    std::vector<ColliderHit> SweepSphere(const btVector3& origin, float radius, const btVector3& direction,
                                        float length, const QueryFilter& filter) const;
    // Sorted by id.
    std::vector<ColliderId> OverlapSphere(const btVector3& center, float radius, const QueryFilter& filter) const;

    // Whether two objects of the world touch or overlap.
    bool Touching(const btCollisionObject& a, const btCollisionObject& b) const;
    // Objects whose broadphase bounds overlap those of `object` (itself excluded), unordered.
    void Near(const btCollisionObject& object, std::vector<ColliderRecord*>& out) const;

private:
    // How far the cast may usefully go: up to `length`, but not past the bounds of everything in the world
    // (grown by `radius`). Negative when the cast cannot hit anything.
    float UsefulLength(const btVector3& origin, const btVector3& direction, float length, float radius) const;

    btCollisionWorld& world_;
};

}  // namespace engine::physics_detail

#pragma once
// Scene queries and world settings for game code, over the current engine's PhysicsSystem.
//
// Queries see the nodes as they are now (moved since the last step too), never disabled colliders, colliders of
// inactive objects or destroyed ones. Layer masks have bit n for layer n. Casts report each collider once, at its
// nearest hit, nearest first, ties in the order the colliders joined the world; a hit at distance 0 is no hit (a
// cast starting inside or on a box, sphere or capsule does not report it), a hit exactly at the end counts.
// Overlaps come in the order the colliders joined the world.
//
// Without a PhysicsSystem in the current engine every query logs an error and finds nothing.
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/physics/physics_query.h"
#include "engine/physics/query_trigger_interaction.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

class Collider;

class Physics {
public:
    static constexpr std::string_view kTypeName = "Physics";
    // The layer of objects that casts pass by unless a mask names it.
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // `direction` need not be of unit length; a zero direction or a distance <= 0 finds nothing.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                        std::uint32_t layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, std::uint32_t layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = kInfinity,
                                              std::uint32_t layerMask = kDefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The first hit on the segment from `start` to `end`.
    static bool Linecast(const Vector3& start, const Vector3& end, std::uint32_t layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                         std::uint32_t layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // A ball swept along the ray; colliders it overlaps at the start are not reported. The hit point is where the
    // ball touches the collider.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = kInfinity, std::uint32_t layerMask = kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders touching or inside the ball. The pointers are valid for the current call only.
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                                std::uint32_t layerMask = kAllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Default (0, -9.81, 0).
    static Vector3 Gravity();
    static void SetGravity(const Vector3& gravity);
    // What QueryTriggerInteraction::UseGlobal means: true (the default) reports triggers.
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
};

}  // namespace engine

#pragma once
// Owner of the creatures of one spawn zone. It holds the zone's waypoints, its area index and its pool, and
// answers the creatures' requests for walk and escape points. It neither spawns nor respawns creatures and runs
// no all-killed countdown.
//
// Escape points are checked on the level's navigation mesh (NavigationSystem); a level without one has no
// escape point to offer.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector3.h"

namespace gameplay {

class Spawner : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Spawner";
    // Height of the floor that creatures, waypoints and escape points stand on.
    static constexpr float kGroundHeight = -0.77f;
    // How far a fleeing creature looks ahead, and how far from that point the mesh is searched.
    static constexpr float kEscapeStep = 1.1f;
    static constexpr float kNavMeshSearchRadius = 100.0f;

    // The waypoints the creatures walk between.
    std::vector<engine::Ref<engine::SceneObject>> destinations;
    // 2 to 7 for the areas area2 to area7, 1 for every other area.
    float areaIndex = 1;
    // Recycled creatures waiting for a new life.
    std::vector<engine::Ref<engine::SceneObject>> availablenemyPool;
    // Kills not yet respawned.
    int32_t enemiesKilled = 0;

    // Creates a waypoint ("DestEnemy ") under the spawner at `position`.
    engine::SceneObject* AddDestination(const engine::Vector3& position);

    // The position of a waypoint drawn at random. A spawner without a waypoint logs an error (once until it
    // has one again) and has nothing to give, so the creature keeps its goal.
    std::optional<engine::Vector3> GetWalkDestination();
    // The point kEscapeStep from the creature directly away from the attacker, when the mesh leads there;
    // otherwise the mesh point nearest to it within kNavMeshSearchRadius, at kGroundHeight. Nothing (an error,
    // logged once until an escape point is found again) when the mesh has no point near enough.
    std::optional<engine::Vector3> GetEscapeDestination(const engine::Vector3& enemyPos,
                                                        const engine::Vector3& attackerPosition);

    // The mesh point nearest to `position` within kNavMeshSearchRadius, if any.
    std::optional<engine::Vector3> FindNearestPointOnNavMesh(const engine::Vector3& position) const;
    // Whether a mesh point lies within 0.1 of `position`.
    bool IsPositionOnNavMesh(const engine::Vector3& position) const;

    // Counts a kill (the creature's death step).
    void EnemyDie() { ++enemiesKilled; }
    // Takes a creature back: under the spawner, into the pool, deactivated.
    void RecycleEnemy(engine::SceneObject* enemy);

private:
    bool reportedNoDestination_ = false;
    bool reportedNoEscape_ = false;
};

}  // namespace gameplay

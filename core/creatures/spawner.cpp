#include "core/creatures/spawner.h"

#include <string>

#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation_system.h"

namespace gameplay {

namespace {

// The level's navigation mesh, or null when the engine has none built.
const engine::NavMesh* LevelNavMesh() {
    const engine::NavigationSystem* navigation = engine::NavigationSystem::Find();
    if (!navigation || !navigation->Mesh().IsBuilt()) return nullptr;
    return &navigation->Mesh();
}

}  // namespace

engine::SceneObject* Spawner::AddDestination(const engine::Vector3& position) {
    engine::SceneObject* destination = engine::SceneObject::Create("DestEnemy ", Owner());
    destination->GetTransform().SetPosition(position);
    destinations.emplace_back(destination);
    return destination;
}

std::optional<engine::Vector3> Spawner::GetWalkDestination() {
    std::vector<engine::SceneObject*> live;
    for (const auto& destination : destinations)
        if (engine::SceneObject* object = destination.Get()) live.push_back(object);
    if (live.empty()) {
        if (!reportedNoDestination_)
            engine::Log::Error("Spawner " + Owner()->Path() +
                               " has no waypoint to walk to; its creatures keep their current goal. Give the "
                               "spawner its waypoints.");
        reportedNoDestination_ = true;
        return std::nullopt;
    }
    reportedNoDestination_ = false;
    const int index = engine::Random::Default().Range(0, static_cast<int>(live.size()));
    return live[static_cast<size_t>(index)]->GetTransform().Position();
}

std::optional<engine::Vector3> Spawner::GetEscapeDestination(const engine::Vector3& enemyPos,
                                                             const engine::Vector3& attackerPosition) {
    const engine::Vector3 towardAttacker = (attackerPosition - enemyPos).Normalized();
    const engine::Vector3 candidate = enemyPos - towardAttacker * kEscapeStep;
    std::optional<engine::Vector3> escape;
    if (const engine::NavMesh* mesh = LevelNavMesh()) {
        // A partial path means the candidate is off the mesh or cut off from the creature: use the mesh point
        // nearest to it instead, so that a fleeing creature never leaves the walkable floor.
        if (mesh->CalculatePath(enemyPos, candidate).status == engine::NavPathStatus::Complete) {
            escape = candidate;
        } else if (auto nearest = FindNearestPointOnNavMesh(candidate)) {
            escape = engine::Vector3(nearest->x, kGroundHeight, nearest->z);
        }
    }
    if (!escape) {
        if (!reportedNoEscape_)
            engine::Log::Error("Spawner " + Owner()->Path() +
                               " found no escape point on the navigation mesh; the creature keeps its current "
                               "goal. Check that the level's floor carries navigation surfaces.");
        reportedNoEscape_ = true;
        return std::nullopt;
    }
    reportedNoEscape_ = false;
    return escape;
}

std::optional<engine::Vector3> Spawner::FindNearestPointOnNavMesh(const engine::Vector3& position) const {
    const engine::NavMesh* mesh = LevelNavMesh();
    if (!mesh) return std::nullopt;
    return mesh->SamplePosition(position, kNavMeshSearchRadius);
}

bool Spawner::IsPositionOnNavMesh(const engine::Vector3& position) const {
    const engine::NavMesh* mesh = LevelNavMesh();
    return mesh && mesh->SamplePosition(position, 0.1f).has_value();
}

void Spawner::RecycleEnemy(engine::SceneObject* enemy) {
    if (!enemy) return;
    enemy->GetTransform().SetParent(&GetTransform());
    availablenemyPool.emplace_back(enemy);
    enemy->SetActive(false);
}

}  // namespace gameplay

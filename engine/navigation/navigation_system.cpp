/*
 * Keeps the mesh, the crowd and the scene's components in step. Components register through the
 * Add and Remove methods; Rebuild makes the mesh from the surfaces, puts the agents back on it and
 * carves the obstacles, while OnFrame carries changes from nodes to crowd and the results back.
 * Two records tell what changed: `lastNodePosition_` separates moves by game code from the
 * system's own, and `generation_` marks obstacles carved into an earlier mesh.
 */
#include "engine/navigation/navigation_system.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene_query.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/navigation/nav_geometry.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_surface.h"

namespace engine {
namespace {

// Node moves shorter than this are taken for the system's own write-back, not for a teleport.
constexpr float kWarpTolerance = 1e-3f;

bool SameParams(const NavAgentParams& a, const NavAgentParams& b) {
    return a.radius == b.radius && a.height == b.height && a.speed == b.speed && a.acceleration == b.acceleration &&
           a.stoppingDistance == b.stoppingDistance && a.angularSpeed == b.angularSpeed;
}

template <typename T>
void Erase(std::vector<Ref<T>>& list, const T& item) {
    // Drops dead references along with the item, so the list does not gather them.
    const HandleId id = item.Handle();
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Ref<T>& ref) { return ref.Id() == id || !ref; }),
               list.end());
}

}  // namespace

NavigationSystem::NavigationSystem(const NavMeshBuildSettings& settings) : settings_(settings) {}

NavigationSystem::~NavigationSystem() = default;

NavigationSystem* NavigationSystem::Find() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->GetSystem<NavigationSystem>() : nullptr;
}

bool NavigationSystem::Rebuild() {
    NavGeometry geometry;
    std::size_t count = 0;
    for (NavMeshSurface* surface : FindObjectsOfType<NavMeshSurface>()) {
        if (!surface->Enabled()) continue;
        surface->AddTo(geometry);
        ++count;
    }
    surfaceCount_ = count;
    // Raised before any carving, because Carve stamps obstacles with the current number. It goes
    // up even when no mesh results.
    ++generation_;
    bool built = false;
    if (count == 0) {
        // A scene without surfaces is no error: the mesh is emptied and the result stays false.
        mesh_.Clear();
    } else if (!(built = mesh_.Build(geometry.Vertices(), geometry.Indices(), settings_))) {
        Log::Error("NavigationSystem: the navigation mesh could not be built from " + std::to_string(count) +
                   " surfaces; agents stay put");
    }
    // Agents enabled while the scene was built were placed on the mesh of the scene before; place every
    // agent again where its node stands.
    for (const Ref<NavMeshAgent>& ref : std::vector<Ref<NavMeshAgent>>(agents_)) {
        NavMeshAgent* agent = ref.Get();
        if (!agent || !agent->agentId_) continue;
        const Vector3 nodePosition = agent->GetTransform().Position();
        // The node floats `baseOffset` above the mesh, so a node at y 1.5 with offset 0.5 is
        // looked up at y 1.0.
        crowd_.Warp(agent->agentId_, nodePosition - Vector3(0.0f, agent->baseOffset, 0.0f));
        // Recorded so that the next SyncAgentsIn does not take the same position for a move and
        // warp again.
        agent->lastNodePosition_ = nodePosition;
    }
    if (built) {
        for (const Ref<NavMeshObstacle>& ref : std::vector<Ref<NavMeshObstacle>>(obstacles_))
            if (NavMeshObstacle* obstacle = ref.Get()) Carve(*obstacle);
    }
    return built;
}

void NavigationSystem::OnSceneLoaded(Scene& /*scene*/) { Rebuild(); }

void NavigationSystem::OnFrame(float dt) {
    // Reading nodes has to come before SyncAgentsOut, which overwrites them and would lose a move
    // made by game code.
    SyncAgentsIn();
    SyncObstacles();
    mesh_.Update();
    crowd_.Update(dt);
    SyncAgentsOut();
}

void NavigationSystem::AddAgent(NavMeshAgent& agent) {
    if (agent.agentId_) return;
    Transform& node = agent.GetTransform();
    const NavAgentParams params = agent.Params();
    agent.agentId_ = crowd_.AddAgent(node.Position() - Vector3(0.0f, agent.baseOffset, 0.0f), params);
    // A refused agent is not listed, so the frame loop does not try it again; that takes another
    // call to AddAgent.
    if (!agent.agentId_) {
        Log::Error("NavMeshAgent on " + agent.Owner()->Path() + ": the crowd refused its settings; it stays put");
        return;
    }
    agent.appliedParams_ = params;
    agent.lastNodePosition_ = node.Position();
    agents_.push_back(Ref<NavMeshAgent>(&agent));
}

void NavigationSystem::RemoveAgent(NavMeshAgent& agent) {
    if (agent.agentId_) crowd_.RemoveAgent(agent.agentId_);
    Erase(agents_, agent);
}

void NavigationSystem::AddObstacle(NavMeshObstacle& obstacle) {
    // Listed even while there is no mesh; the next successful Rebuild carves it then.
    obstacles_.push_back(Ref<NavMeshObstacle>(&obstacle));
    if (mesh_.IsBuilt()) Carve(obstacle);
}

void NavigationSystem::RemoveObstacle(NavMeshObstacle& obstacle) {
    if (obstacle.obstacleId_) mesh_.RemoveObstacle(obstacle.obstacleId_);
    obstacle.obstacleId_ = {};
    Erase(obstacles_, obstacle);
}

void NavigationSystem::Carve(NavMeshObstacle& obstacle) {
    // An id from an earlier build is already gone with that build; removing it again does nothing.
    if (obstacle.obstacleId_) mesh_.RemoveObstacle(obstacle.obstacleId_);
    const NavMeshObstacle::Placement placement = obstacle.CurrentPlacement();
    // Placement and generation are stored before the outcome is known. An obstacle that cannot be
    // carved is therefore not tried, and logged, again each frame, but only once it moves, changes
    // size or the mesh is rebuilt.
    obstacle.carved_ = placement;
    obstacle.carvedGeneration_ = generation_;
    if (obstacle.shape == NavMeshObstacleShape::Box) {
        obstacle.obstacleId_ = mesh_.AddBoxObstacle(placement.center, placement.halfExtents, placement.yawDegrees);
    } else {
        obstacle.obstacleId_ = mesh_.AddCylinderObstacle(placement.center, placement.radius, placement.height);
    }
    if (!obstacle.obstacleId_)
        Log::Error("NavMeshObstacle on " + obstacle.Owner()->Path() + ": it could not be carved into the mesh");
}

void NavigationSystem::SyncAgentsIn() {
    // Walks a copy, so the loop stays valid should the list change during it.
    for (const Ref<NavMeshAgent>& ref : std::vector<Ref<NavMeshAgent>>(agents_)) {
        NavMeshAgent* agent = ref.Get();
        if (!agent || !agent->agentId_) continue;
        const NavAgentParams params = agent->Params();
        if (!SameParams(params, agent->appliedParams_)) {
            // Settings count as applied only once the crowd accepts them; refused ones are offered
            // again next frame.
            if (crowd_.SetParams(agent->agentId_, params)) agent->appliedParams_ = params;
        }
        const Vector3 nodePosition = agent->GetTransform().Position();
        if (Vector3::Distance(nodePosition, agent->lastNodePosition_) > kWarpTolerance) {
            crowd_.Warp(agent->agentId_, nodePosition - Vector3(0.0f, agent->baseOffset, 0.0f));
            agent->lastNodePosition_ = nodePosition;
        }
    }
}

void NavigationSystem::SyncObstacles() {
    if (!mesh_.IsBuilt()) return;
    for (const Ref<NavMeshObstacle>& ref : std::vector<Ref<NavMeshObstacle>>(obstacles_)) {
        NavMeshObstacle* obstacle = ref.Get();
        if (!obstacle) continue;
        // The generation test catches obstacles the current mesh has not seen. A new obstacle
        // holds 0 while the count starts at 1, so the two differ until its first carve.
        if (obstacle->carvedGeneration_ != generation_ || obstacle->MovedFrom(obstacle->carved_)) Carve(*obstacle);
    }
}

void NavigationSystem::SyncAgentsOut() {
    // Purging dead references first is what lets the loop below use Get() without a null check.
    agents_.erase(std::remove_if(agents_.begin(), agents_.end(), [](const Ref<NavMeshAgent>& ref) { return !ref; }),
                  agents_.end());
    obstacles_.erase(
        std::remove_if(obstacles_.begin(), obstacles_.end(), [](const Ref<NavMeshObstacle>& ref) { return !ref; }),
        obstacles_.end());
    for (const Ref<NavMeshAgent>& ref : agents_) {
        NavMeshAgent* agent = ref.Get();
        // An agent off the mesh has no valid place to write back, so its node stays where it is.
        if (!agent->agentId_ || !crowd_.IsOnMesh(agent->agentId_)) continue;
        Transform& node = agent->GetTransform();
        if (agent->updatePosition)
            node.SetPosition(crowd_.Position(agent->agentId_) + Vector3(0.0f, agent->baseOffset, 0.0f));
        if (agent->updateRotation) {
            const Vector3 velocity = crowd_.Velocity(agent->agentId_);
            // The limit is on squared horizontal speed, so it means 1 mm/s. A slower agent keeps
            // its last heading instead of turning on noise.
            if (velocity.x * velocity.x + velocity.z * velocity.z > 1e-6f)
                node.SetRotation(Quaternion::Euler(0.0f, crowd_.Heading(agent->agentId_), 0.0f));
        }
        // Read back from the node, not the crowd, so it also holds when `updatePosition` is off:
        // only moves made after this point count as a warp.
        agent->lastNodePosition_ = node.Position();
    }
}

}  // namespace engine

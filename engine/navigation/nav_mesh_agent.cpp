/*
 * Ties a scene object to an agent in the navigation system's crowd, which holds the movement state
 * this component asks for. Requests and queries go through Crowd() with the held agent id. Without
 * an id or a NavigationSystem they do nothing or return a fallback, so callers need no check of
 * their own.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/navigation/navigation_system.h"

namespace engine {

NavAgentParams NavMeshAgent::Params() const {
    NavAgentParams params;
    params.radius = radius;
    params.height = height;
    // Stopping only zeroes the speed handed to the crowd; the path is not reset here, unlike in
    // ResetPath().
    params.speed = isStopped ? 0.0f : speed;
    params.acceleration = acceleration;
    params.stoppingDistance = stoppingDistance;
    params.angularSpeed = angularSpeed;
    return params;
}

void NavMeshAgent::OnEnable() {
    if (NavigationSystem* navigation = NavigationSystem::Find()) {
        navigation->AddAgent(*this);
    } else {
        Log::Warning("NavMeshAgent on " + Owner()->Path() + ": the engine has no NavigationSystem; it stays put");
    }
}

void NavMeshAgent::OnDisable() {
    if (NavigationSystem* navigation = NavigationSystem::Find()) navigation->RemoveAgent(*this);
    // Cleared even when no system is found, so that later calls get null from Crowd() instead of
    // using a stale id.
    agentId_ = {};
}

NavCrowd* NavMeshAgent::Crowd() const {
    if (!agentId_) return nullptr;
    NavigationSystem* navigation = NavigationSystem::Find();
    return navigation ? &navigation->Crowd() : nullptr;
}

bool NavMeshAgent::SetDestination(const Vector3& destination) {
    NavCrowd* crowd = Crowd();
    return crowd && crowd->SetDestination(agentId_, destination);
}

void NavMeshAgent::ResetPath() {
    if (NavCrowd* crowd = Crowd()) crowd->ResetPath(agentId_);
}

bool NavMeshAgent::Warp(const Vector3& position) {
    NavCrowd* crowd = Crowd();
    if (!crowd || !crowd->Warp(agentId_, position)) return false;
    Transform& node = GetTransform();
    // The crowd's position is used, not the requested one: at crowd height 2 with baseOffset 0.5,
    // the node lands at 2.5.
    node.SetPosition(crowd->Position(agentId_) + Vector3(0.0f, baseOffset, 0.0f));
    lastNodePosition_ = node.Position();
    return true;
}

// Also 0 without a crowd agent, so 0 alone does not prove arrival; HasArrived() is false in that
// case.
float NavMeshAgent::RemainingDistance() const {
    const NavCrowd* crowd = Crowd();
    return crowd ? crowd->RemainingDistance(agentId_) : 0.0f;
}

Vector3 NavMeshAgent::Destination() const {
    const NavCrowd* crowd = Crowd();
    return crowd ? crowd->Destination(agentId_) : GetTransform().Position();
}

Vector3 NavMeshAgent::Velocity() const {
    const NavCrowd* crowd = Crowd();
    return crowd ? crowd->Velocity(agentId_) : Vector3(0.0f, 0.0f, 0.0f);
}

bool NavMeshAgent::HasPath() const {
    const NavCrowd* crowd = Crowd();
    return crowd && crowd->HasPath(agentId_);
}

bool NavMeshAgent::PathPending() const {
    const NavCrowd* crowd = Crowd();
    return crowd && crowd->PathPending(agentId_);
}

bool NavMeshAgent::HasArrived() const {
    const NavCrowd* crowd = Crowd();
    return crowd && crowd->HasArrived(agentId_);
}

NavPathStatus NavMeshAgent::PathStatus() const {
    const NavCrowd* crowd = Crowd();
    return crowd ? crowd->PathStatus(agentId_) : NavPathStatus::Invalid;
}

}  // namespace engine

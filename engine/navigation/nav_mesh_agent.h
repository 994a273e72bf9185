#pragma once
// A scene object that walks the navigation mesh. While the component is enabled on an active object it is an
// agent of the NavigationSystem's crowd, placed at the mesh point nearest its node; the system moves it in the
// frame phase (after the frame handlers, so a destination set there is followed in the same frame) and
// writes the result to its node: position (plus `baseOffset` upwards) and, with `updateRotation`, a heading
// about the vertical axis along the direction of travel.
//
// Settings are plain fields, read by the system every frame. `isStopped` keeps the path but brings the
// agent to a halt (it slows down at its acceleration) until it is cleared. A node moved by game code since
// the last frame warps the agent to the mesh point nearest the new position, keeping its destination.
//
// Without a NavigationSystem (or before the mesh is built) the agent waits: queries read as idle and
// SetDestination returns false, except that an agent waiting for the first build of the mesh is placed then.
#include <string_view>

#include "engine/core/component.h"
#include "engine/math/vector3.h"
#include "engine/navigation/nav_agent_params.h"
#include "engine/navigation/nav_crowd.h"
#include "engine/navigation/nav_path.h"

namespace engine {

class NavigationSystem;

class NavMeshAgent : public Component {
public:
    static constexpr std::string_view kTypeName = "NavMeshAgent";

    float speed = 3.5f;             // top speed, m/s
    float acceleration = 8.0f;      // m/s^2
    float angularSpeed = 360.0f;    // degrees per second the heading turns
    float stoppingDistance = 0.0f;  // stops once the rest of the path is this short
    float radius = 0.4f;
    float height = 1.0f;
    float baseOffset = 0.0f;        // height of the node above the mesh
    bool isStopped = false;
    bool updatePosition = true;
    bool updateRotation = true;

    // Heads for the mesh point nearest `destination`; false when there is none near it or the agent is not
    // on the mesh. The path is planned in the next crowd update.
    bool SetDestination(const Vector3& destination);
    // Forgets the destination and stops at once.
    void ResetPath();
    // Moves the agent (and its node) to the mesh point nearest `position` without walking.
    bool Warp(const Vector3& position);

    // Along the path; 0 without a destination, infinity while the path is pending (NavCrowd's rules).
    float RemainingDistance() const;
    Vector3 Destination() const;
    Vector3 Velocity() const;
    bool HasPath() const;
    bool PathPending() const;
    bool HasArrived() const;
    NavPathStatus PathStatus() const;
    // Registered with a crowd (enabled on an active object, with a NavigationSystem present).
    bool IsRegistered() const { return static_cast<bool>(agentId_); }

    NavAgentParams Params() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;
    NavCrowd* Crowd() const;

    AgentId agentId_;
    NavAgentParams appliedParams_;
    Vector3 lastNodePosition_{0.0f, 0.0f, 0.0f};
};

}  // namespace engine

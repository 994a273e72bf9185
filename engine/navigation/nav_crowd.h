#pragma once
// Agents that walk a NavMesh towards their destinations, steering around walls, obstacles and each other.
//
// Update(dt) first applies the mesh's pending obstacle changes, then moves every agent, in steps of at most
// 0.05 s (at most 100 of them) so that long frames do not overshoot. An agent whose remaining path becomes
// no longer than its stopping distance stops there at once: its path is finished, its velocity zero.
//
// An agent keeps its id for its whole life. One placed where the mesh has no point within the search
// extents, or left without mesh by a rebuild, waits off the mesh and is placed by a later update once there
// is mesh near it; meanwhile it has no path. A mesh rebuild keeps agents and their destinations.
//
// Unknown ids (none, removed) read as an idle agent at the origin and make setters return false.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/math/vector3.h"
#include "engine/navigation/nav_agent_params.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_path.h"

namespace engine {

struct AgentId {
    std::uint64_t value = 0;  // 0 is never handed out
    explicit operator bool() const { return value != 0; }
    bool operator==(const AgentId&) const = default;
};

class NavCrowd {
public:
    // The crowd shares the mesh's state: it stays valid, and follows rebuilds, whatever the order in which
    // the two are destroyed.
    explicit NavCrowd(NavMesh& mesh);
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    // Places the agent at the mesh point nearest `position`. Returns a none id (and logs) for bad params.
    AgentId AddAgent(const Vector3& position, const NavAgentParams& params = {});
    bool RemoveAgent(AgentId id);
    bool Contains(AgentId id) const;
    std::size_t AgentCount() const;

    NavAgentParams Params(AgentId id) const;
    bool SetParams(AgentId id, const NavAgentParams& params);

    // Heads for the mesh point nearest `destination` (within the search extents). False when there is no
    // such point or the agent is off the mesh. The path is planned during the next Update().
    bool SetDestination(AgentId id, const Vector3& destination);
    // Forgets the destination; the agent stops at once.
    void ResetPath(AgentId id);
    // Moves the agent to the mesh point nearest `position` without walking, keeping its destination. False
    // when there is no mesh near `position`: an agent on the mesh then stays where it is, one waiting off
    // the mesh waits at `position` instead.
    bool Warp(AgentId id, const Vector3& position);
    // Placed on the mesh (not waiting off it).
    bool IsOnMesh(AgentId id) const;

    Vector3 Position(AgentId id) const;
    Vector3 Velocity(AgentId id) const;
    // The destination as placed on the mesh; the agent's position when it has none.
    Vector3 Destination(AgentId id) const;
    // Along the path: 0 without a destination; infinity while the path is pending or when the
    // destination was lost (see HasPath); after arrival, the straight distance that is left.
    float RemainingDistance(AgentId id) const;
    // Following a planned path: false while pending, after arrival and without a destination.
    bool HasPath(AgentId id) const;
    bool PathPending(AgentId id) const;
    // Stopped within its stopping distance of the destination, until it is given another.
    bool HasArrived(AgentId id) const;
    // Of the current or finished path: Partial when the destination cannot be reached or is off the mesh,
    // Invalid while there is none (no destination, pending, lost).
    NavPathStatus PathStatus(AgentId id) const;
    // Degrees about the vertical axis, in [0, 360): 0 faces +Z, 90 faces +X.
    float Heading(AgentId id) const;

    void Update(float dt);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine

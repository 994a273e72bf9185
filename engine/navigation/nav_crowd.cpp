/*
 * Runs a Detour crowd on a NavMesh and keeps its own record of every agent, so that agents outlive
 * the crowd object they walk in. Setters, and the getters that depend on a current path, first
 * call Sync, which recreates the Detour crowd when the mesh was rebuilt, when slots run out or
 * when an agent is too wide for it. Update applies the mesh's obstacle changes, syncs, and then
 * repeats short steps: place the agents without mesh, let Detour move them, stop those that
 * arrive, turn headings. Positions and velocities are copied back into the records, from which
 * Recreate places everybody again.
 */
#include "engine/navigation/nav_crowd.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log/log.h"

namespace engine {

// The mesh's side of the crowd, defined in nav_mesh.cpp.
namespace nav_link {
// Null while the mesh is not built.
dtNavMesh* DetourMesh(NavMeshState& state);
// Rises with every Build and Clear, so a changed value means that the old dtNavMesh is gone.
std::uint64_t BuildCount(const NavMeshState& state);
const NavMeshBuildSettings& Settings(const NavMeshState& state);
void ApplyObstacleChanges(NavMeshState& state);
bool FindNearest(const NavMeshState& state, const float* point, const float* halfExtents, dtPolyRef* ref,
                 float* nearest);
bool EndsOffMesh(const NavMeshState& state, const float* requested, const float* reached);
}  // namespace nav_link

namespace {

constexpr float kMaxStep = 0.05f;
// Bounds the work of one Update. A dt of 10 s is still simulated in full, as 100 steps of 0.1 s.
constexpr int kMaxSteps = 100;
// Metres; the least threshold StopArrivals works with, since an agent hardly ever lands exactly on
// its target.
constexpr float kArrivalTolerance = 0.05f;
constexpr int kInitialCapacity = 32;
// Sizes a stack buffer of 768 floats in PathRemaining; what lies beyond the last corner is then
// measured in a straight line.
constexpr int kMaxRemainingCorners = 256;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Memory from dtAllocCrowd comes from Detour's allocator, so it has to go back through dtFreeCrowd
// instead of delete.
struct CrowdDeleter {
    void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
};

// Returns the reason for refusing the values, or an empty string when they are usable.
// angularSpeed is left out of the finite check because infinity is a legal value for it.
std::string ParamsProblem(const NavAgentParams& p) {
    const float values[] = {p.radius, p.height, p.speed, p.acceleration, p.stoppingDistance};
    for (const float value : values) {
        if (!std::isfinite(value)) return "a value is not finite";
    }
    if (p.radius <= 0.0f || p.height <= 0.0f) return "radius and height must be positive";
    if (p.speed < 0.0f || p.acceleration < 0.0f || p.stoppingDistance < 0.0f) {
        return "speed, acceleration and stopping distance must not be negative";
    }
    // NaN needs its own test, as NaN < 0 is false.
    if (std::isnan(p.angularSpeed) || p.angularSpeed < 0.0f) return "angularSpeed must not be negative";
    return {};
}

// Both ranges grow with the agent: a radius of 0.4 m gives 4.8 m for neighbours and walls and 12 m
// for shortening the path.
dtCrowdAgentParams DetourParams(const NavAgentParams& p) {
    dtCrowdAgentParams params{};
    params.radius = p.radius;
    params.height = p.height;
    params.maxSpeed = p.speed;
    params.maxAcceleration = p.acceleration;
    params.collisionQueryRange = p.radius * 12.0f;
    params.pathOptimizationRange = p.radius * 30.0f;
    params.separationWeight = 2.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                         DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    params.obstacleAvoidanceType = 0;
    // The crowd's default filter passes polygons that have a flag set; blocked polygons carry
    // none, so agents keep off them.
    params.queryFilterType = 0;
    return params;
}

// Covers the states between a request and its planned corridor. No target, a failed one and a
// valid one all count as not pending.
bool IsPending(unsigned char targetState) {
    return targetState == DT_CROWDAGENT_TARGET_REQUESTING || targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

std::string Describe(const float* p) {
    std::ostringstream text;
    text << '(' << p[0] << ", " << p[1] << ", " << p[2] << ')';
    return text.str();
}

}  // namespace

// The records are what lasts; the Detour crowd can be thrown away and made again from them. An
// index means something only in the crowd that gave it out, so whoever replaces the crowd must
// reset every index.
struct NavCrowd::Impl {
    struct Agent {
        NavAgentParams params;
        int index = -1;  // slot in the Detour crowd; -1 while off the mesh
        float position[3] = {0.0f, 0.0f, 0.0f};  // kept for the times the agent is off the mesh
        float velocity[3] = {0.0f, 0.0f, 0.0f};
        // Stays true after arrival; ResetPath, or a rebuild with no mesh near the destination,
        // clears it.
        bool hasDestination = false;
        float destination[3] = {0.0f, 0.0f, 0.0f};  // on the mesh
        // The requested point lay sideways off the mesh, so even a path that gets to `destination`
        // is reported as Partial.
        bool destinationOffMesh = false;
        bool arrived = false;
        // Kept at arrival, because stopping the agent drops the Detour target that the status is
        // otherwise read from.
        NavPathStatus arrivedStatus = NavPathStatus::Invalid;
        float heading = 0.0f;
    };

    // Declared before the crowd and so destroyed after it, which keeps the mesh alive as long as
    // the crowd points to it.
    std::shared_ptr<NavMeshState> mesh;
    // The build count the present crowd was made for.
    std::uint64_t buildSeen = 0;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd;
    int capacity = 0;
    // The radius the crowd was set up with; a wider agent forces a new crowd.
    float maxRadius = 0.0f;
    std::map<std::uint64_t, Agent> agents;
    // Ids are not reused, so the id of a removed agent cannot come to mean another one.
    std::uint64_t nextId = 1;

    Agent* Find(AgentId id) {
        const auto found = agents.find(id.value);
        return found == agents.end() ? nullptr : &found->second;
    }

    // Null for an agent that waits off the mesh or while there is no crowd; callers use it as the
    // test for being placed.
    const dtCrowdAgent* Detour(const Agent& agent) const {
        return agent.index >= 0 && crowd ? crowd->getAgent(agent.index) : nullptr;
    }

    dtCrowdAgent* EditableDetour(const Agent& agent) {
        return agent.index >= 0 && crowd ? crowd->getEditableAgent(agent.index) : nullptr;
    }

    // Read afresh each time because a rebuild may bring other settings. The temporary lives until
    // the end of the calling expression, which is long enough for `Extents().data()` as an
    // argument.
    std::array<float, 3> Extents() const {
        const Vector3& e = nav_link::Settings(*mesh).searchExtents;
        return {e.x, e.y, e.z};
    }

    // Keeps the Detour crowd on the mesh's current build and large enough for its agents.
    void Sync(float radiusNeeded = 0.0f) {
        // Capacity starts at 0, so the first agent already counts as too many and brings the crowd
        // into being.
        const bool rebuilt = nav_link::BuildCount(*mesh) != buildSeen;
        const bool tooSmall = agents.size() > static_cast<std::size_t>(capacity);
        const bool tooNarrow = radiusNeeded > maxRadius;
        // A missing crowd is reason enough only when there is a mesh to make one for.
        if (!rebuilt && !tooSmall && !tooNarrow && (crowd || !nav_link::DetourMesh(*mesh))) return;
        // Passing the old maximum along keeps the crowd's radius from shrinking.
        Recreate(std::max(radiusNeeded, maxRadius));
    }

    // Replaces the Detour crowd and moves all agents over. Without a mesh, or when init fails,
    // every agent ends up off the mesh with its position remembered; with a mesh present, the next
    // Sync tries again.
    void Recreate(float radiusNeeded) {
        // Has to come before the reset, as the current positions live in the old crowd.
        Remember();
        crowd.reset();
        // A stale index would make Place remove some other agent from the new crowd.
        for (auto& [id, agent] : agents) agent.index = -1;
        buildSeen = nav_link::BuildCount(*mesh);
        dtNavMesh* navMesh = nav_link::DetourMesh(*mesh);
        if (!navMesh) return;

        // Doubled until it exceeds the number of agents: 31 agents get 32 slots, 32 agents get 64.
        capacity = kInitialCapacity;
        while (static_cast<std::size_t>(capacity) <= agents.size()) capacity *= 2;
        maxRadius = std::max(radiusNeeded, nav_link::Settings(*mesh).agentRadius);
        // Takes in agents that were added while there was no mesh and so no crowd to check them
        // against.
        for (const auto& [id, agent] : agents) maxRadius = std::max(maxRadius, agent.params.radius);
        crowd.reset(dtAllocCrowd());
        if (!crowd || !crowd->init(capacity, maxRadius, navMesh)) {
            Log::Error("NavCrowd: setting up the crowd failed");
            crowd.reset();
            return;
        }
        for (auto& [id, agent] : agents) {
            // Destinations are placed again on the new mesh.
            if (agent.hasDestination && !agent.arrived) {
                dtPolyRef ref = 0;
                float nearest[3];
                if (nav_link::FindNearest(*mesh, agent.destination, Extents().data(), &ref, nearest)) {
                    dtVcopy(agent.destination, nearest);
                } else {
                    // No mesh near the old destination any more: the agent is kept but becomes
                    // idle.
                    agent.hasDestination = false;
                }
            }
            float velocity[3];
            // Saved first because Place zeroes the velocity; handing it back lets agents walk on
            // through a rebuild without a halt.
            dtVcopy(velocity, agent.velocity);
            Place(agent, agent.position);
            if (dtCrowdAgent* detour = EditableDetour(agent)) dtVcopy(detour->vel, velocity);
        }
    }

    // Copies what the Detour crowd knows of each agent into its record.
    void Remember() {
        // Agents off the mesh have no Detour agent and keep what their record already holds.
        for (auto& [id, agent] : agents) {
            if (const dtCrowdAgent* detour = Detour(agent)) {
                dtVcopy(agent.position, detour->npos);
                dtVcopy(agent.velocity, detour->vel);
            }
        }
    }

    // Puts the agent into the Detour crowd at the mesh point nearest `point`, heading for its destination.
    bool Place(Agent& agent, const float* point) {
        if (!crowd) return false;
        dtPolyRef ref = 0;
        float nearest[3];
        // The search comes before the removal below, so an agent for which no mesh is found keeps
        // its old slot and its place.
        if (!nav_link::FindNearest(*mesh, point, Extents().data(), &ref, nearest)) return false;
        if (agent.index >= 0) crowd->removeAgent(agent.index);
        const dtCrowdAgentParams params = DetourParams(agent.params);
        agent.index = crowd->addAgent(nearest, &params);
        dtVcopy(agent.position, nearest);
        dtVset(agent.velocity, 0.0f, 0.0f, 0.0f);
        // Detour answers -1 when no slot is free; the agent is then off the mesh, its record at
        // the point found.
        if (agent.index < 0) {
            Log::Error("NavCrowd: the crowd refused an agent");
            return false;
        }
        // A freshly added Detour agent has no target, so an unfinished destination must be
        // requested again. If no mesh is near it now, the agent stands still with its destination
        // lost: neither a path nor a pending one.
        if (agent.hasDestination && !agent.arrived) {
            dtPolyRef targetRef = 0;
            float target[3];
            if (nav_link::FindNearest(*mesh, agent.destination, Extents().data(), &targetRef, target)) {
                crowd->requestMoveTarget(agent.index, targetRef, target);
            }
        }
        return true;
    }

    // Agents waiting off the mesh, or stranded on polygons that an obstacle took away, are put back on it.
    void PlaceStranded() {
        for (auto& [id, agent] : agents) {
            const dtCrowdAgent* detour = Detour(agent);
            // Detour marks an agent invalid when its polygon has gone and it finds no other close
            // by.
            if (detour && detour->state != DT_CROWDAGENT_STATE_INVALID) continue;
            float from[3];
            // Copied, since both the record and the Detour slot it may come from change below.
            dtVcopy(from, detour ? detour->npos : agent.position);
            // No mesh in reach: the agent gives up its slot and joins those off the mesh, which
            // are tried again on each step.
            if (!Place(agent, from) && detour) {
                crowd->removeAgent(agent.index);
                agent.index = -1;
                dtVcopy(agent.position, from);
                dtVset(agent.velocity, 0.0f, 0.0f, 0.0f);
            }
        }
    }

    // Length of the rest of the agent's corridor, corner by corner.
    float PathRemaining(const dtCrowdAgent& detour) const {
        const float* target = detour.corridor.getTarget();
        float corners[kMaxRemainingCorners * 3];
        int count = 0;
        // The first corner is the start itself, so the sum is the walk. With corners (0,0,0),
        // (3,0,0), (3,0,4) and the target at the last one it is 0 + 3 + 4 + 0 = 7 m.
        const dtStatus status = crowd->getNavMeshQuery()->findStraightPath(
            detour.npos, target, detour.corridor.getPath(), detour.corridor.getPathCount(), corners, nullptr,
            nullptr, &count, kMaxRemainingCorners);
        if (dtStatusFailed(status) || count == 0) return dtVdist(detour.npos, target);
        float length = dtVdist(detour.npos, corners);
        for (int i = 1; i < count; ++i) length += dtVdist(&corners[(i - 1) * 3], &corners[i * 3]);
        // Adds nothing when the corners reach the target, and a straight estimate of the rest when
        // the buffer was full.
        return length + dtVdist(&corners[(count - 1) * 3], target);
    }

    // All three Detour velocities are zeroed; otherwise the agent would only slow down at its
    // limited acceleration and coast past the spot. Agents off the mesh just get their record
    // cleared.
    void Stop(Agent& agent) {
        if (dtCrowdAgent* detour = EditableDetour(agent)) {
            crowd->resetMoveTarget(agent.index);
            dtVset(detour->vel, 0.0f, 0.0f, 0.0f);
            dtVset(detour->nvel, 0.0f, 0.0f, 0.0f);
            dtVset(detour->dvel, 0.0f, 0.0f, 0.0f);
        }
        dtVset(agent.velocity, 0.0f, 0.0f, 0.0f);
    }

    void StopArrivals() {
        for (auto& [id, agent] : agents) {
            const dtCrowdAgent* detour = Detour(agent);
            if (!detour || !agent.hasDestination || agent.arrived) continue;
            // While planning goes on, the corridor may end at a provisional point, and being near
            // that is no arrival.
            if (detour->targetState != DT_CROWDAGENT_TARGET_VALID) continue;
            const float threshold = std::max(agent.params.stoppingDistance, kArrivalTolerance);
            const float* target = detour->corridor.getTarget();
            // The straight distance is a lower bound of the path length, and far cheaper.
            if (dtVdist(detour->npos, target) > threshold) continue;
            // Matters around walls: with a threshold of 2 m, a target 1 m away behind a wall but 9
            // m on foot is not reached yet.
            if (PathRemaining(*detour) > threshold) continue;
            agent.arrived = true;
            agent.arrivedStatus =
                detour->partial || agent.destinationOffMesh ? NavPathStatus::Partial : NavPathStatus::Complete;
            // The corridor's end, which for a partial path is the nearest reachable point and not
            // the one asked for.
            dtVcopy(agent.destination, target);
            Stop(agent);
        }
    }

    void TurnHeadings(float dt) {
        for (auto& [id, agent] : agents) {
            const dtCrowdAgent* detour = Detour(agent);
            if (!detour) continue;
            const float vx = detour->vel[0];
            const float vz = detour->vel[2];
            // Below 1 mm/s the direction is mostly noise, so the agent keeps facing where it did.
            if (vx * vx + vz * vz < 1.0e-6f) continue;
            // With x first, atan2 gives 0 for +Z and 90 for +X.
            const float wanted = std::atan2(vx, vz) * 180.0f / std::numbers::pi_v<float>;
            // Picks the shorter way round, within 180 degrees either way: from 350 to 10 it gives
            // 20 and not -340.
            float delta = std::remainder(wanted - agent.heading, 360.0f);
            // At 360 degrees per second a step of 0.05 s allows 18 degrees. Infinity stays
            // infinity, and the clamp then lets the whole turn through.
            const float maxTurn = agent.params.angularSpeed * dt;
            delta = std::clamp(delta, -maxTurn, maxTurn);
            // Wraps back into one turn: 350 + 18 becomes 8, and a result of -10 becomes 350 below.
            agent.heading = std::fmod(agent.heading + delta, 360.0f);
            if (agent.heading < 0.0f) agent.heading += 360.0f;
        }
    }
};

// Makes no Detour crowd yet; the first Sync that finds a mesh does.
NavCrowd::NavCrowd(NavMesh& mesh) : impl_(std::make_unique<Impl>()) {
    impl_->mesh = mesh.state_;
    impl_->buildSeen = nav_link::BuildCount(*impl_->mesh);
}

// Defined here because Impl is an incomplete type in the header.
NavCrowd::~NavCrowd() = default;

AgentId NavCrowd::AddAgent(const Vector3& position, const NavAgentParams& params) {
    if (std::string problem = ParamsProblem(params); !problem.empty()) {
        Log::Error("NavCrowd: bad agent params: " + problem);
        return {};
    }
    const float point[3] = {position.x, position.y, position.z};
    if (!std::isfinite(point[0]) || !std::isfinite(point[1]) || !std::isfinite(point[2])) {
        Log::Error("NavCrowd: an agent needs a finite position");
        return {};
    }
    Impl& impl = *impl_;
    const std::uint64_t id = impl.nextId++;
    // The record goes in, with params and position, before Sync: it must count towards the
    // capacity, and if Sync recreates the crowd, that already places the new agent too.
    Impl::Agent& agent = impl.agents[id];
    agent.params = params;
    dtVcopy(agent.position, point);
    impl.Sync(params.radius);
    // Sync may have placed it already. The warning is kept for a mesh that exists but is out of
    // reach; before the first build, waiting is expected.
    if (!impl.Detour(agent) && !impl.Place(agent, point) && nav_link::DetourMesh(*impl.mesh)) {
        Log::Warning("NavCrowd: agent " + std::to_string(id) + " at " + Describe(point) +
                     " has no navigation mesh within reach; it waits off the mesh");
    }
    return AgentId{id};
}

bool NavCrowd::RemoveAgent(AgentId id) {
    Impl& impl = *impl_;
    // Brings the index in line with the present crowd before it is used to free a slot.
    impl.Sync();
    Impl::Agent* agent = impl.Find(id);
    if (!agent) return false;
    if (impl.Detour(*agent)) impl.crowd->removeAgent(agent->index);
    impl.agents.erase(id.value);
    return true;
}

bool NavCrowd::Contains(AgentId id) const { return impl_->Find(id) != nullptr; }

std::size_t NavCrowd::AgentCount() const { return impl_->agents.size(); }

// An unknown id reads as the default parameters.
NavAgentParams NavCrowd::Params(AgentId id) const {
    const Impl::Agent* agent = impl_->Find(id);
    return agent ? agent->params : NavAgentParams{};
}

bool NavCrowd::SetParams(AgentId id, const NavAgentParams& params) {
    Impl& impl = *impl_;
    Impl::Agent* agent = impl.Find(id);
    if (!agent) return false;
    if (std::string problem = ParamsProblem(params); !problem.empty()) {
        Log::Error("NavCrowd: bad agent params: " + problem);
        return false;
    }
    // Stored before Sync, so that a crowd recreated for a larger radius picks up the new values.
    // If the crowd stays, they are passed on below.
    agent->params = params;
    impl.Sync(params.radius);
    if (impl.Detour(*agent)) {
        const dtCrowdAgentParams detourParams = DetourParams(params);
        impl.crowd->updateAgentParameters(agent->index, &detourParams);
    }
    return true;
}

bool NavCrowd::SetDestination(AgentId id, const Vector3& destination) {
    Impl& impl = *impl_;
    impl.Sync();
    Impl::Agent* agent = impl.Find(id);
    // An agent off the mesh is refused and nothing is stored, so an earlier destination stays in
    // force.
    if (!agent || !impl.Detour(*agent)) return false;
    const float requested[3] = {destination.x, destination.y, destination.z};
    dtPolyRef ref = 0;
    float nearest[3];
    if (!nav_link::FindNearest(*impl.mesh, requested, impl.Extents().data(), &ref, nearest)) return false;
    // Only files the request; the crowd plans the path in its update, and until then PathPending
    // is true.
    if (!impl.crowd->requestMoveTarget(agent->index, ref, nearest)) return false;
    agent->hasDestination = true;
    agent->arrived = false;
    dtVcopy(agent->destination, nearest);
    // Compares the point asked for with the mesh point, as only the latter is stored.
    agent->destinationOffMesh = nav_link::EndsOffMesh(*impl.mesh, requested, nearest);
    return true;
}

void NavCrowd::ResetPath(AgentId id) {
    Impl& impl = *impl_;
    impl.Sync();
    Impl::Agent* agent = impl.Find(id);
    if (!agent) return;
    agent->hasDestination = false;
    agent->arrived = false;
    impl.Stop(*agent);
}

bool NavCrowd::Warp(AgentId id, const Vector3& position) {
    Impl& impl = *impl_;
    impl.Sync();
    Impl::Agent* agent = impl.Find(id);
    if (!agent) return false;
    const float point[3] = {position.x, position.y, position.z};
    // Place requests an unfinished destination again, so the path is planned anew from the new
    // spot; an agent that had arrived stays arrived.
    if (impl.Place(*agent, point)) return true;
    if (!impl.Detour(*agent)) {
        // Waiting off the mesh: it waits at the new place from now on.
        dtVcopy(agent->position, point);
        dtVset(agent->velocity, 0.0f, 0.0f, 0.0f);
    }
    return false;
}

// Syncs even though it is const, so the answer already reflects a rebuild or Clear that no Update
// has followed yet.
bool NavCrowd::IsOnMesh(AgentId id) const {
    Impl& impl = *impl_;
    impl.Sync();
    const Impl::Agent* agent = impl.Find(id);
    return agent && impl.Detour(*agent);
}

// Needs no Sync: the old crowd's agent, or else the record, still holds the last position after
// the mesh has changed.
Vector3 NavCrowd::Position(AgentId id) const {
    const Impl::Agent* agent = impl_->Find(id);
    if (!agent) return Vector3(0.0f, 0.0f, 0.0f);
    const dtCrowdAgent* detour = impl_->Detour(*agent);
    const float* p = detour ? detour->npos : agent->position;
    return Vector3(p[0], p[1], p[2]);
}

Vector3 NavCrowd::Velocity(AgentId id) const {
    const Impl::Agent* agent = impl_->Find(id);
    if (!agent) return Vector3(0.0f, 0.0f, 0.0f);
    const dtCrowdAgent* detour = impl_->Detour(*agent);
    const float* v = detour ? detour->vel : agent->velocity;
    return Vector3(v[0], v[1], v[2]);
}

Vector3 NavCrowd::Destination(AgentId id) const {
    const Impl::Agent* agent = impl_->Find(id);
    if (!agent) return Vector3(0.0f, 0.0f, 0.0f);
    if (!agent->hasDestination) return Position(id);
    return Vector3(agent->destination[0], agent->destination[1], agent->destination[2]);
}

float NavCrowd::RemainingDistance(AgentId id) const {
    Impl& impl = *impl_;
    impl.Sync();
    const Impl::Agent* agent = impl.Find(id);
    if (!agent || !agent->hasDestination) return 0.0f;
    const dtCrowdAgent* detour = impl.Detour(*agent);
    // Off the mesh with a destination: there is no path to measure.
    if (!detour) return kInfinity;
    if (agent->arrived) return dtVdist(detour->npos, agent->destination);
    // Covers a pending path as well as a lost or failed target.
    if (detour->targetState != DT_CROWDAGENT_TARGET_VALID) return kInfinity;
    return impl.PathRemaining(*detour);
}

bool NavCrowd::HasPath(AgentId id) const {
    Impl& impl = *impl_;
    impl.Sync();
    const Impl::Agent* agent = impl.Find(id);
    if (!agent || !agent->hasDestination || agent->arrived) return false;
    const dtCrowdAgent* detour = impl.Detour(*agent);
    return detour && detour->targetState == DT_CROWDAGENT_TARGET_VALID;
}

bool NavCrowd::PathPending(AgentId id) const {
    Impl& impl = *impl_;
    impl.Sync();
    const Impl::Agent* agent = impl.Find(id);
    if (!agent || !agent->hasDestination || agent->arrived) return false;
    const dtCrowdAgent* detour = impl.Detour(*agent);
    return detour && IsPending(detour->targetState);
}

// Read from the record alone, so arrival survives a rebuild and even the loss of the mesh.
bool NavCrowd::HasArrived(AgentId id) const {
    const Impl::Agent* agent = impl_->Find(id);
    return agent && agent->hasDestination && agent->arrived;
}

NavPathStatus NavCrowd::PathStatus(AgentId id) const {
    const Impl::Agent* agent = impl_->Find(id);
    if (!agent || !agent->hasDestination) return NavPathStatus::Invalid;
    if (agent->arrived) return agent->arrivedStatus;
    // HasPath syncs, and its true result guarantees the Detour agent that is read below.
    if (!HasPath(id)) return NavPathStatus::Invalid;
    const dtCrowdAgent* detour = impl_->Detour(*agent);
    return detour->partial || agent->destinationOffMesh ? NavPathStatus::Partial : NavPathStatus::Complete;
}

float NavCrowd::Heading(AgentId id) const {
    const Impl::Agent* agent = impl_->Find(id);
    return agent ? agent->heading : 0.0f;
}

void NavCrowd::Update(float dt) {
    // A zero, negative or non-finite dt does nothing at all; pending obstacle changes wait as
    // well.
    if (!std::isfinite(dt) || dt <= 0.0f) return;
    Impl& impl = *impl_;
    nav_link::ApplyObstacleChanges(*impl.mesh);
    impl.Sync();
    if (!impl.crowd) return;
    // Rounding up keeps steps short: 0.12 s becomes 3 steps of 0.04 s.
    const int steps = std::clamp(static_cast<int>(std::ceil(dt / kMaxStep)), 1, kMaxSteps);
    const float step = dt / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        // Placing comes first so that agents put back on the mesh move in this same step. Arrivals
        // are checked after every step, because a check once per frame could let an agent run past
        // its stopping distance.
        impl.PlaceStranded();
        impl.crowd->update(step, nullptr);
        impl.StopArrivals();
        impl.TurnHeadings(step);
    }
    impl.Remember();
}

}  // namespace engine

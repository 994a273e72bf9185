#pragma once
// Everything PhysicsWorld holds, and the bookkeeping that keeps Bullet's two worlds in line with the records.
// The dynamics world simulates bodies against the static stand-ins of solid colliders without a body; the
// collider world holds one object per enabled collider for queries and triggers.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/detail/collider_queries.h"
#include "engine/physics/detail/physics_records.h"
#include "engine/physics/detail/trigger_tracker.h"
#include "engine/physics/physics_ids.h"
#include "engine/physics/spring_joint_settings.h"
#include "engine/physics/trigger_event.h"

namespace engine::physics_detail {

// Rounding of a pose computed from world poses grows with the distance from the world's origin.
float PoseTolerance(const btTransform& worldPose);
bool NearlyEqual(const btTransform& a, const btTransform& b, float positionTolerance);
// The pose of a node relative to its body, from both world poses; a collider on the body's own node comes out
// exactly as the identity, not as the identity up to rounding.
btTransform RelativePose(const btTransform& bodyPose, const btTransform& nodePose);

class PhysicsWorldState {
public:
    PhysicsWorldState();
    ~PhysicsWorldState();
    PhysicsWorldState(const PhysicsWorldState&) = delete;
    PhysicsWorldState& operator=(const PhysicsWorldState&) = delete;

    // Null, with an error naming `operation`, for an unknown id.
    ColliderRecord* FindCollider(ColliderId id, const char* operation) const;
    BodyRecord* FindBody(BodyId id, const char* operation) const;
    BodyRecord* BodyOf(const ColliderRecord& collider) const {
        return collider.body == BodyId::None ? nullptr : bodies.at(collider.body).get();
    }

    btTransform NodeWorld(const ColliderRecord& collider) const;
    btTransform ShapeWorld(const ColliderRecord& collider) const {
        return collider.HasOffset() ? NodeWorld(collider) * collider.Offset() : NodeWorld(collider);
    }
    void UpdateQueryPose(ColliderRecord& collider);

    // A collider is taken out of both worlds, changed, and put back; Bullet then never holds a shape or a
    // cached contact of its old make-up. A body is taken out and its compound emptied first for the same reason.
    void Detach(ColliderRecord& collider);
    void Attach(ColliderRecord& collider);
    void ClearBody(BodyRecord& body);
    void FillBody(BodyRecord& body);
    void RebuildBody(BodyRecord& body) {
        ClearBody(body);
        FillBody(body);
    }
    template <typename Change>
    void Reconfigure(ColliderRecord& collider, Change&& change) {
        BodyRecord* before = BodyOf(collider);
        if (before) ClearBody(*before);
        Detach(collider);
        change();
        BodyRecord* after = BodyOf(collider);
        if (after && after != before) ClearBody(*after);
        Attach(collider);
        if (before) FillBody(*before);
        if (after && after != before) FillBody(*after);
    }
    void ApplyGravity(BodyRecord& body);

    // A collider without a body moved: its static object follows at the next simulation step, so that colliders
    // moved every frame (and when no body could touch them, not at all) cost the dynamics world nothing between.
    void MoveStatic(ColliderRecord& collider);
    void FlushMovedStatics();

    // The parts of one step around Bullet's own.
    void ApplySprings();
    void UpdateTriggers();

    // Both worlds share one configuration (its memory pools). Declared before the records, so that the worlds
    // outlive the objects; the destructor takes every object out of them first.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dynamicsDispatcher{&configuration};
    btDbvtBroadphase dynamicsBroadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dynamicsDispatcher, &dynamicsBroadphase, &solver, &configuration};
    btCollisionDispatcher colliderDispatcher{&configuration};
    btNullPairCache noPairs;
    btDbvtBroadphase colliderBroadphase{&noPairs};
    btCollisionWorld colliderWorld{&colliderDispatcher, &colliderBroadphase, &configuration};
    ColliderQueries queries{colliderWorld};

    btVector3 gravity{0.0f, -9.81f, 0.0f};
    std::map<BodyId, std::unique_ptr<BodyRecord>> bodies;
    // Looked up on every pose write; nothing depends on the order of this map.
    std::unordered_map<ColliderId, std::unique_ptr<ColliderRecord>> colliders;
    std::map<SpringJointId, SpringJointSettings> springs;
    std::uint32_t nextCollider = 1;
    std::uint32_t nextBody = 1;
    std::uint32_t nextSpring = 1;
    TriggerTracker triggerTracker;
    std::vector<TriggerEvent> events;

private:
    btVector3 InertiaOf(const BodyRecord& body) const;
    static bool PairCounts(const ColliderRecord& a, const ColliderRecord& b);
    bool PairCounts(const ColliderPair& pair) const;

    std::vector<ColliderRecord*> movedStatics_;  // each with staticMoved set
    std::vector<ColliderRecord*> triggers_;      // the triggers in the collider world, in no order
    std::vector<ColliderPair> overlapping_;
    std::vector<ColliderRecord*> nearby_;
};

}  // namespace engine::physics_detail

#pragma once
// The physics of the scenes: keeps one PhysicsWorld in step with the physics components and runs it in the
// fixed steps. Add it before building scenes (`engine.AddSystem(std::make_unique<PhysicsSystem>())`); components
// enabled while the engine has none stay out of any world until they are enabled again.
//
// Each physics step (frame phase 3, after the fixed-step handlers and the routines waiting for a fixed step):
//   1. sync: what changed since the last sync reaches the world: bodies whose node (or an ancestor) was written
//      are teleported there, colliders follow their nodes, colliders whose chain was re-parented find their body
//      again, layers are re-read, and colliders and bodies destroyed since leave the world;
//   2. spring joints whose bodies came, went or changed are built again;
//   3. the world steps by the fixed delta;
//   4. dynamic bodies write their pose to their nodes.
// Then (OnAfterPhysicsStep) the step's trigger events go out, pair by pair in the order of the colliders' ids,
// first to the lower collider's side, then to the other's. One side is every enabled component of the
// collider's object, then, when different, of the object of its Rigidbody; the argument is the other collider.
// The receivers are taken before the calls and each is checked again before its call: a component or collider
// destroyed, disabled or deactivated by an earlier handler gets nothing more, and an event whose colliders left
// the world is dropped.
//
// Queries sync first too (step 1 only), so they see nodes moved since the last step. The system watches the
// nodes of its colliders and bodies through a TransformJournal: a sync when none of them (nor an ancestor) was
// written, destroyed or given another layer costs one test, otherwise it visits only the colliders and bodies
// at or below the written nodes, and re-reads those whose chain the change stamps show as moved. A collider of a
// body is re-read only for writes between its node and the body's (or when the body's node was written too);
// the write-back of step 4 is recognised as the world's own and teleports nothing.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/handle.h"
#include "engine/core/transform_journal.h"
#include "engine/math/vector3.h"
#include "engine/physics/physics_ids.h"
#include "engine/physics/physics_query.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/query_trigger_interaction.h"
#include "engine/physics/trigger_event.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
class SpringJoint;
class Transform;

class PhysicsSystem final : public EngineSystem {
public:
    static constexpr std::string_view kTypeName = "PhysicsSystem";

    PhysicsSystem();
    ~PhysicsSystem() override;

    // The current engine's physics system, or null.
    static PhysicsSystem* Current();

    void SetGravity(const Vector3& gravity) { world_.SetGravity(gravity); }
    Vector3 Gravity() const { return world_.Gravity(); }
    bool QueriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
    QueryTriggers TriggerRule(QueryTriggerInteraction interaction) const;

    void OnPhysicsStep(float dt) override;
    void OnAfterPhysicsStep() override;

    // Brings the world up to date with the nodes written since the last sync (step 1 above).
    void Sync();
    // The world, as of the last sync.
    const PhysicsWorld& Simulation() const { return world_; }
    PhysicsWorld& Simulation() { return world_; }
    // The component of a collider or body in the world, or null when it has left it or is destroyed. Valid for
    // the current call only.
    Collider* FindCollider(ColliderId id) const;
    Rigidbody* FindRigidbody(BodyId id) const;

private:
    friend class Collider;
    friend class Physics;
    friend class Rigidbody;
    friend class SpringJoint;

    struct TrackedCollider {
        ColliderId id = ColliderId::None;
        ColliderHandle entry;  // the world's, for pose writes
        HandleId collider;
        BodyId body = BodyId::None;
        HandleId rigidbody;  // of `body`
        int layer = 0;
        Transform* node = nullptr;  // watched from join to leave; the node outlives that
    };
    struct TrackedBody {
        BodyId id = BodyId::None;
        HandleId rigidbody;
        // The stamp its node got from the last write-back: that change is the world's own, not to be synced.
        std::uint64_t writtenStamp = 0;
        bool moved = false;  // written by others since the last sync; set by each sync
        Transform* node = nullptr;  // watched from join to leave
    };

    // Called by the components as they are enabled and disabled.
    void Join(Collider& collider);
    void Leave(Collider& collider);
    void Join(Rigidbody& body);
    void Leave(Rigidbody& body);
    void Join(SpringJoint& joint);
    void Leave(SpringJoint& joint);
    void JointChanged() { jointsChanged_ = true; }

    // The body a collider on `object` belongs to: the first enabled Rigidbody on it or up its parent chain.
    static Rigidbody* NearestBody(SceneObject& object);
    void Attach(TrackedCollider& tracked, Rigidbody* body);
    TrackedCollider* Tracked(ColliderId id);
    const TrackedCollider* Tracked(ColliderId id) const;
    void SyncAll();
    void SyncBody(TrackedBody& tracked, std::uint64_t since);
    void SyncCollider(TrackedCollider& tracked, std::uint64_t since);
    static TransformJournal::Key KeyOf(ColliderId id) { return static_cast<TransformJournal::Key>(id); }
    static TransformJournal::Key KeyOf(BodyId id) { return kBodyKey | static_cast<TransformJournal::Key>(id); }
    static constexpr TransformJournal::Key kBodyKey = TransformJournal::Key{1} << 63;
    void RemoveDead(const std::vector<ColliderId>& colliders, const std::vector<BodyId>& bodies);
    void RebuildJoints();
    void RebuildJoint(SpringJoint& joint);
    void WriteBack();
    void Deliver(TriggerPhase phase, ColliderId selfId, std::uint64_t selfData, ColliderId otherId,
                 std::uint64_t otherData);
    // The collider named by a trigger event's side while it is still in the world under that id.
    Collider* ColliderOf(ColliderId id, std::uint64_t userData) const;

    PhysicsWorld world_;
    std::vector<TrackedCollider> colliders_;  // by id, which is the order of joining
    std::vector<TrackedBody> bodies_;         // by id
    std::vector<HandleId> joints_;            // enabled spring joints on active objects
    bool jointsChanged_ = false;
    bool queriesHitTriggers_ = true;
    std::uint64_t syncedStamp_ = 0;
    TransformJournal watched_;          // the nodes of the tracked colliders and bodies
    std::vector<ColliderId> dirtyColliders_;
    std::vector<BodyId> dirtyBodies_;
    std::vector<BodyId> movedBodies_;  // those with `moved` set by the last sync
    std::vector<TriggerEvent> events_;
    std::vector<HandleId> receivers_;
    std::vector<ColliderId> deadColliders_;
    std::vector<BodyId> deadBodies_;
};

}  // namespace engine

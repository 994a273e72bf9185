/*
 * Runs a physics world on Bullet behind plain ids: callers add colliders, rigid bodies and
 * springs, step time forward, and ask ray, sweep and overlap questions. Public calls check their
 * input, find the record by id in the shared PhysicsWorldState, and change both the record and the
 * Bullet objects built from it. A collider belongs to a body or stands alone, and its stored node
 * pose is relative to that body or to the world accordingly. Changes to a body's set of colliders
 * are bracketed by ClearBody and FillBody, or go through Reconfigure. Step applies forces,
 * simulates, refreshes the poses that queries use, and works out trigger events last.
 */
#include "engine/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <utility>

#include "engine/log/log.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/physics_world_state.h"

namespace engine {

using physics_detail::BodyRecord;
using physics_detail::ColliderRecord;
using physics_detail::IsFinite;
using physics_detail::NearlyEqual;
using physics_detail::PhysicsWorldState;
using physics_detail::PoseTolerance;
using physics_detail::QueryFilter;
using physics_detail::RelativePose;
using physics_detail::ToBullet;
using physics_detail::ToQuaternion;
using physics_detail::ToVector3;

namespace {

std::string Text(SpringJointId id) { return "spring joint " + std::to_string(static_cast<std::uint32_t>(id)); }

// A stream keeps small values readable: 1e-7 prints as 1e-07, where std::to_string would give
// 0.000000.
std::string Number(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Used for springs, which are looked up directly in their map here rather than through a Find
// method that takes the operation's name.
void ReportUnknown(const char* operation, const std::string& what) {
    Log::Error(std::string("PhysicsWorld: ") + operation + " on unknown " + what);
}

// The matrix of `rotation`, worked out only when it differs (bit for bit) from the one last written.
const btMatrix3x3& WrittenBasis(ColliderRecord& collider, const Quaternion& rotation) {
    // The flag covers the first call, when writtenRotation holds nothing yet. Bitwise comparison
    // can only err towards extra work: 0.0 and -0.0 count as different and the matrix is simply
    // computed again. The returned reference points into the record, so a later call with another
    // rotation changes what it refers to.
    if (!collider.basisWritten || std::memcmp(&collider.writtenRotation, &rotation, sizeof rotation) != 0) {
        collider.writtenRotation = rotation;
        collider.writtenBasis.setRotation(ToBullet(rotation));
        collider.basisWritten = true;
    }
    return collider.writtenBasis;
}

void ReportBadValue(const char* operation, const char* value) {
    Log::Error(std::string("PhysicsWorld: ") + operation + " ignored: " + value);
}

// A non-negative finite value, or `fallback` with an error naming the setting.
float CheckedNonNegative(float value, float fallback, const char* operation, const char* what) {
    // NaN and infinity fail isfinite; zero is accepted as a real setting.
    if (std::isfinite(value) && value >= 0.0f) return value;
    Log::Error(std::string("PhysicsWorld: ") + operation + ": " + what + " must be a finite number >= 0, got " +
               Number(value) + "; using " + Number(fallback));
    return fallback;
}

// Out-of-range layers are moved to the nearest end rather than refused: 40 becomes 31 and -3
// becomes 0. The range matches the 32 bits of the layer masks that queries take.
int CheckedLayer(int layer, const char* operation) {
    if (layer >= 0 && layer <= 31) return layer;
    const int clamped = std::clamp(layer, 0, 31);
    Log::Error(std::string("PhysicsWorld: ") + operation + ": layer " + std::to_string(layer) +
               " is outside 0..31; using " + std::to_string(clamped));
    return clamped;
}

// Bullet scales a velocity by (1 - damping)^dt per step; this damping turns that into 1 / (1 + drag * dt).
btScalar DampingFor(float drag, float dt) {
    if (drag <= 0.0f) return 0.0f;
    // With drag 1 and dt 0.02 this is 1 - 1.02^-50, about 0.628; Bullet then scales by 0.372^0.02,
    // about 0.980, which is 1 / 1.02. The result depends on dt, so it has to be worked out again
    // whenever the step length changes. Doubles are used because the exponent -1 / dt magnifies
    // rounding in the base.
    const double damping = 1.0 - std::pow(1.0 + static_cast<double>(drag) * dt, -1.0 / dt);
    return static_cast<btScalar>(std::clamp(damping, 0.0, 1.0));
}

// Needs a list already in ascending order and an id not yet in it, as a duplicate would be
// inserted a second time. Sorting makes the order of a body's colliders depend on their ids and
// not on when each was attached.
void InsertSorted(std::vector<ColliderId>& ids, ColliderId id) {
    ids.insert(std::lower_bound(ids.begin(), ids.end(), id), id);
}

std::vector<ColliderHit> CastRay(const PhysicsWorldState& world, const Vector3& origin, const Vector3& direction,
                                float maxDistance, const QueryFilter& filter, const char* operation) {
    // Only NaN is refused for the distance, so infinity is a valid way to ask for an unbounded
    // ray.
    if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(maxDistance)) {
        ReportBadValue(operation, "origin, direction and distance must be numbers");
        return {};
    }
    // A zero direction cannot be normalized, and a distance of zero or less covers nothing. Both
    // count as an ordinary miss, without an error.
    if (direction.IsZero() || maxDistance <= 0.0f) return {};
    // Normalizing makes the length of the caller's vector irrelevant: (0, 0, 5) and (0, 0, 1) cast
    // the same ray.
    return world.queries.Ray(ToBullet(origin), ToBullet(direction).normalized(), maxDistance, filter);
}

// Ids are never reused; once 2^32 - 1 of a kind have been handed out the world gives no more rather than
// repeat one.
template <typename Id>
Id NextId(std::uint32_t& counter, const char* operation) {
    // Zero marks an exhausted counter. Handing out 4294967295 wraps the unsigned counter to 0, and
    // from then on this branch leaves it there, so the refusal is permanent. The counter must
    // therefore start above 0.
    if (counter == 0) {
        Log::Critical(std::string("PhysicsWorld: ") + operation + ": all ids are used up");
        return Id::None;
    }
    return Id{counter++};
}

}  // namespace

PhysicsWorld::PhysicsWorld() : state_(std::make_unique<PhysicsWorldState>()) {}
// Defined where PhysicsWorldState is a complete type, which unique_ptr needs in order to delete
// it.
PhysicsWorld::~PhysicsWorld() = default;

// --- World ---

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    if (!IsFinite(gravity)) return ReportBadValue("SetGravity", "gravity must be finite");
    state_->gravity = ToBullet(gravity);
    // Bodies are created with BT_DISABLE_WORLD_GRAVITY, so Bullet does not pass this value on to
    // them; the loop below has to do it body by body.
    state_->dynamics.setGravity(state_->gravity);
    for (auto& [id, body] : state_->bodies) state_->ApplyGravity(*body);
}

Vector3 PhysicsWorld::Gravity() const { return ToVector3(state_->gravity); }

// The returned list belongs to the world and is cleared and refilled by the next call, so a caller
// that wants to keep events must copy them.
const std::vector<TriggerEvent>& PhysicsWorld::Step(float dt) {
    PhysicsWorldState& world = *state_;
    // Cleared before dt is checked, so a refused step reports no events instead of repeating the
    // previous ones.
    world.events.clear();
    if (!std::isfinite(dt) || dt <= 0.0f) {
        Log::Error("PhysicsWorld: Step needs a positive time step, got " + Number(dt));
        return world.events;
    }
    for (auto& [id, body] : world.bodies) {
        if (body->isKinematic) continue;
        // Damping is recomputed only when dt differs from the one it was last worked out for. The
        // drag setters store 0 in dampingStep, which no accepted dt can equal, to force this
        // branch.
        if (body->dampingStep != dt) {
            body->rigidBody->setDamping(DampingFor(body->drag, dt), DampingFor(body->angularDrag, dt));
            body->dampingStep = dt;
        }
        // Bullet clears accumulated forces at the end of a step, so constant forces have to be
        // added again before each one.
        if (!body->constantForce.isZero()) body->rigidBody->applyCentralForce(body->constantForce);
        // The relative force is given in the body's own axes and is turned into world axes with
        // the orientation held at the start of the step.
        if (!body->constantRelativeForce.isZero())
            body->rigidBody->applyCentralForce(body->rigidBody->getWorldTransform().getBasis() *
                                               body->constantRelativeForce);
    }
    // Without bodies nothing in the dynamics world moves or touches anything: the step is only the triggers'.
    if (!world.bodies.empty()) {
        // Moved static colliders and spring forces must be in place before the simulation runs, or
        // this step would work without them.
        world.FlushMovedStatics();
        world.ApplySprings();
        // Zero substeps makes Bullet advance once by exactly dt, with no fixed internal step and
        // no interpolation. The quality of the simulation thus depends on the dt the caller
        // passes.
        world.dynamics.stepSimulation(dt, 0);
    }
    // The simulation has just moved the bodies, so the poses that queries read must follow.
    // Kinematic bodies are skipped because the step does not move them, and SetBodyPose has
    // already refreshed their colliders.
    for (auto& [id, body] : world.bodies) {
        if (body->isKinematic) continue;
        for (ColliderId colliderId : body->colliders) world.UpdateQueryPose(*world.colliders.at(colliderId));
    }
    // The collider world's tree is never asked for pairs, so it is tidied here instead.
    world.colliderBroadphase.m_sets[0].optimizeIncremental(1);
    // The broadphase keeps its proxies in two trees; each gets a single incremental pass per step,
    // which spreads the cost instead of rebuilding a tree at once.
    world.colliderBroadphase.m_sets[1].optimizeIncremental(1);
    // Comes after the pose refresh, so that events reflect where the colliders ended up in this
    // step. It runs without bodies too, since colliders can also be moved directly.
    world.UpdateTriggers();
    return world.events;
}

const std::vector<TriggerEvent>& PhysicsWorld::TriggerEvents() const { return state_->events; }

// --- Colliders ---

ColliderId PhysicsWorld::AddCollider(const ColliderSettings& settings) {
    PhysicsWorldState& world = *state_;
    // Everything that can be refused is checked before an id is taken or a record made, so a
    // failed call leaves the world unchanged.
    if (!IsFinite(settings.position) || !IsFinite(settings.rotation) || !IsFinite(settings.scale) ||
        !IsFinite(settings.center)) {
        ReportBadValue("AddCollider", "pose and centre must be finite");
        return ColliderId::None;
    }
    BodyRecord* body = nullptr;
    if (settings.body != BodyId::None) {
        body = world.FindBody(settings.body, "AddCollider");
        if (!body) return ColliderId::None;
    }
    const ColliderId id = NextId<ColliderId>(world.nextCollider, "AddCollider");
    if (id == ColliderId::None) return id;
    auto record = std::make_unique<ColliderRecord>();
    ColliderRecord& collider = *record;
    collider.id = id;
    collider.shape = settings.shape;
    collider.center = ToBullet(settings.center);
    collider.isTrigger = settings.isTrigger;
    collider.enabled = settings.enabled;
    collider.layer = CheckedLayer(settings.layer, "AddCollider");
    collider.userData = settings.userData;
    collider.scale = ToBullet(settings.scale);
    // Lets a Bullet result lead back to its record. This relies on the record keeping its address,
    // which holds because the map owns it through a unique_ptr.
    collider.queryObject.setUserPointer(&collider);
    // Build reads shape and scale, so both must be set first, and the geometry must exist before
    // Attach.
    collider.geometry.Build(collider.shape, collider.scale);
    const btTransform pose(ToBullet(settings.rotation), ToBullet(settings.position));
    // Moving the unique_ptr does not move the record, so the reference `collider` stays valid.
    world.colliders.emplace(id, std::move(record));
    if (body) {
        // The body is taken apart before its collider list changes and filled again once the new
        // collider is attached.
        world.ClearBody(*body);
        collider.body = body->id;
        // For an unrotated body at (10, 0, 0), a collider placed at (12, 0, 0) gets the node (2,
        // 0, 0).
        collider.node = RelativePose(body->rigidBody->getWorldTransform(), pose);
        InsertSorted(body->colliders, id);
        world.Attach(collider);
        world.FillBody(*body);
    } else {
        collider.node = pose;
        world.Attach(collider);
    }
    return id;
}

void PhysicsWorld::RemoveCollider(ColliderId id) {
    PhysicsWorldState& world = *state_;
    ColliderRecord* collider = world.FindCollider(id, "RemoveCollider");
    if (!collider) return;
    BodyRecord* body = world.BodyOf(*collider);
    if (body) {
        world.ClearBody(*body);
        // The id leaves the body's list before FillBody runs, so the refilled body no longer
        // includes this collider.
        std::erase(body->colliders, id);
    }
    world.Detach(*collider);
    if (body) world.FillBody(*body);
    world.triggerTracker.Drop(id);
    // Frees the record, so it comes after the steps that still use it. A ColliderHandle taken for
    // this collider must not be used from here on.
    world.colliders.erase(id);
}

bool PhysicsWorld::HasCollider(ColliderId id) const { return state_->colliders.contains(id); }

void PhysicsWorld::SetColliderPose(ColliderId id, const Vector3& position, const Quaternion& rotation,
                                   const Vector3& scale) {
    if (ColliderRecord* collider = state_->FindCollider(id, "SetColliderPose"))
        WriteColliderPose(*collider, position, rotation, scale);
}

// The handle wraps the record's address, which spares frequent pose writes the lookup by id. It is
// valid only while the collider exists. An unknown id gives an empty handle and logs nothing.
ColliderHandle PhysicsWorld::HandleOf(ColliderId id) const {
    const auto found = state_->colliders.find(id);
    return found == state_->colliders.end() ? ColliderHandle() : ColliderHandle(found->second.get());
}

void PhysicsWorld::SetColliderPose(ColliderHandle collider, const Vector3& position, const Quaternion& rotation,
                                   const Vector3& scale) {
    // An empty handle makes the call do nothing.
    if (collider.record_) WriteColliderPose(*collider.record_, position, rotation, scale);
}

// Takes the cheapest path that fits. A new scale needs new geometry and a full Reconfigure, a
// collider on a body needs that body rebuilt, and a free one is only moved. An unchanged pose
// returns before any of this work.
void PhysicsWorld::WriteColliderPose(ColliderRecord& record, const Vector3& position, const Quaternion& rotation,
                                     const Vector3& scale) {
    PhysicsWorldState& world = *state_;
    ColliderRecord* collider = &record;
    if (!IsFinite(position) || !IsFinite(rotation) || !IsFinite(scale)) {
        return ReportBadValue("SetColliderPose", "the pose must be finite");
    }
    const btTransform pose(WrittenBasis(*collider, rotation), ToBullet(position));
    const btVector3 newScale = ToBullet(scale);
    BodyRecord* body = world.BodyOf(*collider);
    const btTransform node = body ? RelativePose(body->rigidBody->getWorldTransform(), pose) : pose;
    // Compared exactly, so any difference in scale, however small, rebuilds the geometry. The node
    // is written in the same callback, which makes pose and scale change together.
    if (newScale != collider->scale) {
        world.Reconfigure(*collider, [&] {
            collider->node = node;
            collider->scale = newScale;
            collider->geometry.Build(collider->shape, newScale);
        });
        return;
    }
    if (body) {
        // Relative poses are recomputed from world poses, so rounding alone must not count as a move.
        if (NearlyEqual(node, collider->node, PoseTolerance(pose))) return;
        // Moves within the tolerance leave the stored node untouched, so a run of tiny moves is
        // measured against the same node and takes effect once their sum exceeds the tolerance.
        collider->node = node;
        world.UpdateQueryPose(*collider);
        world.RebuildBody(*body);
        return;
    }
    // A free collider's node is the caller's pose itself, not one derived from a body, so an exact
    // comparison is enough to spot a repeated write.
    if (node == collider->node) return;
    collider->node = node;
    world.UpdateQueryPose(*collider);
    // Static moves are gathered up for the simulation, and Step flushes them before it runs.
    // Queries need no step, as their pose was updated just above.
    world.MoveStatic(*collider);
}

// There is no test for an unchanged shape: each call for a known collider rebuilds its geometry,
// at the scale it already has.
void PhysicsWorld::SetColliderShape(ColliderId id, const ColliderShape& shape) {
    PhysicsWorldState& world = *state_;
    ColliderRecord* collider = world.FindCollider(id, "SetColliderShape");
    if (!collider) return;
    world.Reconfigure(*collider, [&] {
        collider->shape = shape;
        collider->geometry.Build(collider->shape, collider->scale);
    });
}

void PhysicsWorld::SetColliderCenter(ColliderId id, const Vector3& center) {
    PhysicsWorldState& world = *state_;
    ColliderRecord* collider = world.FindCollider(id, "SetColliderCenter");
    if (!collider) return;
    if (!IsFinite(center)) return ReportBadValue("SetColliderCenter", "the centre must be finite");
    // Skips the costly Reconfigure when nothing changes.
    if (ToBullet(center) == collider->center) return;
    world.Reconfigure(*collider, [&] { collider->center = ToBullet(center); });
}

void PhysicsWorld::SetColliderTrigger(ColliderId id, bool isTrigger) {
    PhysicsWorldState& world = *state_;
    ColliderRecord* collider = world.FindCollider(id, "SetColliderTrigger");
    if (!collider || collider->isTrigger == isTrigger) return;
    world.Reconfigure(*collider, [&] { collider->isTrigger = isTrigger; });
}

void PhysicsWorld::SetColliderEnabled(ColliderId id, bool enabled) {
    PhysicsWorldState& world = *state_;
    ColliderRecord* collider = world.FindCollider(id, "SetColliderEnabled");
    if (!collider || collider->enabled == enabled) return;
    world.Reconfigure(*collider, [&] { collider->enabled = enabled; });
    // Done after the collider has been reconfigured as disabled. Enabling needs no counterpart,
    // since the next Step examines triggers again.
    if (!enabled) world.triggerTracker.Drop(id);
}

// Writes only the record, without the Reconfigure that changes to shape, centre, trigger or
// enabled state go through.
void PhysicsWorld::SetColliderLayer(ColliderId id, int layer) {
    if (ColliderRecord* collider = state_->FindCollider(id, "SetColliderLayer")) {
        collider->layer = CheckedLayer(layer, "SetColliderLayer");
    }
}

void PhysicsWorld::SetColliderUserData(ColliderId id, std::uint64_t userData) {
    if (ColliderRecord* collider = state_->FindCollider(id, "SetColliderUserData")) collider->userData = userData;
}

// Moves a collider to another body, or to none, without shifting it in the world. An unknown
// target body leaves it where it was.
void PhysicsWorld::SetColliderBody(ColliderId id, BodyId bodyId) {
    PhysicsWorldState& world = *state_;
    ColliderRecord* collider = world.FindCollider(id, "SetColliderBody");
    if (!collider || collider->body == bodyId) return;
    BodyRecord* target = nullptr;
    if (bodyId != BodyId::None) {
        target = world.FindBody(bodyId, "SetColliderBody");
        if (!target) return;
    }
    // Must be read before the change, while the node still belongs to the old body. With unrotated
    // bodies, node (2, 0, 0) on a body at (10, 0, 0) is (12, 0, 0) in the world, and becomes (7,
    // 0, 0) on a body at (5, 0, 0).
    const btTransform nodeWorld = world.NodeWorld(*collider);
    world.Reconfigure(*collider, [&] {
        // BodyOf goes by collider->body, so the old list has to be cleaned before the next line
        // overwrites that field.
        if (BodyRecord* previous = world.BodyOf(*collider)) std::erase(previous->colliders, id);
        collider->body = bodyId;
        if (target) {
            collider->node = RelativePose(target->rigidBody->getWorldTransform(), nodeWorld);
            InsertSorted(target->colliders, id);
        } else {
            collider->node = nodeWorld;
        }
    });
}

bool PhysicsWorld::IsColliderTrigger(ColliderId id) const {
    const ColliderRecord* collider = state_->FindCollider(id, "IsColliderTrigger");
    return collider && collider->isTrigger;
}

bool PhysicsWorld::IsColliderEnabled(ColliderId id) const {
    const ColliderRecord* collider = state_->FindCollider(id, "IsColliderEnabled");
    return collider && collider->enabled;
}

int PhysicsWorld::ColliderLayer(ColliderId id) const {
    const ColliderRecord* collider = state_->FindCollider(id, "ColliderLayer");
    // Layer 0 is also a valid layer, so the result alone does not reveal an unknown id;
    // HasCollider does.
    return collider ? collider->layer : 0;
}

std::uint64_t PhysicsWorld::ColliderUserData(ColliderId id) const {
    const ColliderRecord* collider = state_->FindCollider(id, "ColliderUserData");
    return collider ? collider->userData : 0;
}

BodyId PhysicsWorld::ColliderBody(ColliderId id) const {
    const ColliderRecord* collider = state_->FindCollider(id, "ColliderBody");
    return collider ? collider->body : BodyId::None;
}

// --- Rigid bodies ---

BodyId PhysicsWorld::AddBody(const RigidBodySettings& settings) {
    PhysicsWorldState& world = *state_;
    if (!IsFinite(settings.position) || !IsFinite(settings.rotation)) {
        ReportBadValue("AddBody", "the pose must be finite");
        return BodyId::None;
    }
    const BodyId id = NextId<BodyId>(world.nextBody, "AddBody");
    if (id == BodyId::None) return id;
    auto record = std::make_unique<BodyRecord>();
    BodyRecord& body = *record;
    body.id = id;
    body.mass = settings.mass;
    if (!std::isfinite(settings.mass) || settings.mass <= 0.0f) {
        Log::Error("PhysicsWorld: AddBody: mass must be a finite number > 0, got " + Number(settings.mass) +
                   "; using 1");
        body.mass = 1.0f;
    }
    body.isKinematic = settings.isKinematic;
    body.useGravity = settings.useGravity;
    body.drag = CheckedNonNegative(settings.drag, 0.0f, "AddBody", "drag");
    body.angularDrag = CheckedNonNegative(settings.angularDrag, 0.05f, "AddBody", "angular drag");
    body.freezeRotation = settings.freezeRotation;
    // The null motion state means the pose lives in the rigid body's own transform, which the
    // other methods read and write directly. The compound is a member of the record, so the record
    // must stay at its address while the rigid body exists.
    btRigidBody::btRigidBodyConstructionInfo info(body.mass, nullptr, &body.compound, btVector3(0, 0, 0));
    body.rigidBody = std::make_unique<btRigidBody>(info);
    // Stops Bullet from giving the body the world's gravity when it is added or when that gravity
    // changes; ApplyGravity sets it instead, which is what allows a per-body useGravity.
    body.rigidBody->setFlags(body.rigidBody->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.rigidBody->setCenterOfMassTransform(btTransform(ToBullet(settings.rotation), ToBullet(settings.position)));
    world.bodies.emplace(id, std::move(record));
    world.FillBody(body);
    return id;
}

// The body's colliders outlive it: each becomes a free collider at its current world pose.
void PhysicsWorld::RemoveBody(BodyId id) {
    PhysicsWorldState& world = *state_;
    BodyRecord* body = world.FindBody(id, "RemoveBody");
    if (!body) return;
    world.ClearBody(*body);
    for (ColliderId colliderId : body->colliders) {
        ColliderRecord& collider = *world.colliders.at(colliderId);
        // Needs the collider's link to the body, so it is read before that link is cut. The body's
        // own list is left alone, as it is being iterated and goes away with the body.
        const btTransform nodeWorld = world.NodeWorld(collider);
        world.Detach(collider);
        collider.body = BodyId::None;
        collider.node = nodeWorld;
        world.Attach(collider);
    }
    // A spring goes when either of its ends is this body; otherwise it would keep an id that no
    // longer leads to one.
    std::erase_if(world.springs, [id](const auto& entry) {
        return entry.second.body == id || entry.second.connectedBody == id;
    });
    world.bodies.erase(id);
}

bool PhysicsWorld::HasBody(BodyId id) const { return state_->bodies.contains(id); }

void PhysicsWorld::SetBodyPose(BodyId id, const Vector3& position, const Quaternion& rotation) {
    PhysicsWorldState& world = *state_;
    BodyRecord* body = world.FindBody(id, "SetBodyPose");
    if (!body) return;
    if (!IsFinite(position) || !IsFinite(rotation)) return ReportBadValue("SetBodyPose", "the pose must be finite");
    const btTransform pose(ToBullet(rotation), ToBullet(position));
    btRigidBody& rigidBody = *body->rigidBody;
    if (body->isKinematic) {
        // The step derives the kinematic velocity from the last stepped pose to this one.
        rigidBody.setWorldTransform(pose);
    } else {
        // Also sets Bullet's interpolation pose, so the jump is a teleport and not motion. The
        // velocity is kept.
        rigidBody.setCenterOfMassTransform(pose);
    }
    // Updates the bounding box at once instead of at the next step. A body outside the dynamics
    // world has no broadphase entry to update.
    if (rigidBody.isInWorld()) world.dynamics.updateSingleAabb(&rigidBody);
    // The nodes are relative and stay as they are, but their world poses have changed; refreshing
    // them here lets queries see the move without a Step.
    for (ColliderId colliderId : body->colliders) world.UpdateQueryPose(*world.colliders.at(colliderId));
}

BodyPose PhysicsWorld::GetBodyPose(BodyId id) const {
    const BodyRecord* body = state_->FindBody(id, "GetBodyPose");
    if (!body) return {};
    const btTransform& pose = body->rigidBody->getWorldTransform();
    return {ToVector3(pose.getOrigin()), ToQuaternion(pose.getRotation())};
}

void PhysicsWorld::SetMass(BodyId id, float mass) {
    BodyRecord* body = state_->FindBody(id, "SetMass");
    if (!body) return;
    if (!std::isfinite(mass) || mass <= 0.0f) return ReportBadValue("SetMass", "mass must be a finite number > 0");
    // An equal mass returns early, which avoids rebuilding the body for nothing.
    if (body->mass == mass) return;
    body->mass = mass;
    state_->RebuildBody(*body);
}

void PhysicsWorld::SetKinematic(BodyId id, bool isKinematic) {
    BodyRecord* body = state_->FindBody(id, "SetKinematic");
    if (!body || body->isKinematic == isKinematic) return;
    body->isKinematic = isKinematic;
    if (!isKinematic) {
        // Start from rest rather than from the velocity the kinematic moves left behind.
        body->rigidBody->setLinearVelocity(btVector3(0, 0, 0));
        body->rigidBody->setAngularVelocity(btVector3(0, 0, 0));
        // Kinematic moves write only the world transform, so the interpolation pose can lag behind
        // until a step; this brings it up to the current pose.
        body->rigidBody->setInterpolationWorldTransform(body->rigidBody->getWorldTransform());
    }
    state_->RebuildBody(*body);
}

void PhysicsWorld::SetUseGravity(BodyId id, bool useGravity) {
    if (BodyRecord* body = state_->FindBody(id, "SetUseGravity")) {
        body->useGravity = useGravity;
        state_->ApplyGravity(*body);
    }
}

void PhysicsWorld::SetDrag(BodyId id, float drag) {
    if (BodyRecord* body = state_->FindBody(id, "SetDrag")) {
        // The current drag is the fallback, so a bad value is logged and changes nothing.
        body->drag = CheckedNonNegative(drag, body->drag, "SetDrag", "drag");
        body->dampingStep = 0.0f;
    }
}

void PhysicsWorld::SetAngularDrag(BodyId id, float angularDrag) {
    if (BodyRecord* body = state_->FindBody(id, "SetAngularDrag")) {
        body->angularDrag = CheckedNonNegative(angularDrag, body->angularDrag, "SetAngularDrag", "angular drag");
        body->dampingStep = 0.0f;
    }
}

void PhysicsWorld::SetFreezeRotation(BodyId id, FreezeRotation freeze) {
    BodyRecord* body = state_->FindBody(id, "SetFreezeRotation");
    if (!body || body->freezeRotation == freeze) return;
    body->freezeRotation = freeze;
    body->rigidBody->setAngularFactor(
        btVector3(freeze.x ? 0.0f : 1.0f, freeze.y ? 0.0f : 1.0f, freeze.z ? 0.0f : 1.0f));
    // A frozen axis also stops turning at once.
    const btVector3 spin = body->rigidBody->getAngularVelocity() * body->rigidBody->getAngularFactor();
    // Uses the factor set just above: with only x frozen, a spin of (3, 2, 0) becomes (0, 2, 0).
    body->rigidBody->setAngularVelocity(spin);
}

float PhysicsWorld::Mass(BodyId id) const {
    const BodyRecord* body = state_->FindBody(id, "Mass");
    // Accepted masses are above 0, so 0 can only mean an unknown body.
    return body ? body->mass : 0.0f;
}

bool PhysicsWorld::IsKinematic(BodyId id) const {
    const BodyRecord* body = state_->FindBody(id, "IsKinematic");
    return body && body->isKinematic;
}

bool PhysicsWorld::UsesGravity(BodyId id) const {
    const BodyRecord* body = state_->FindBody(id, "UsesGravity");
    return body && body->useGravity;
}

void PhysicsWorld::SetLinearVelocity(BodyId id, const Vector3& velocity) {
    BodyRecord* body = state_->FindBody(id, "SetLinearVelocity");
    if (!body) return;
    if (!IsFinite(velocity)) return ReportBadValue("SetLinearVelocity", "the velocity must be finite");
    // A kinematic body's velocity comes from its poses, so the request is dropped without an
    // error.
    if (!body->isKinematic) body->rigidBody->setLinearVelocity(ToBullet(velocity));
}

Vector3 PhysicsWorld::LinearVelocity(BodyId id) const {
    const BodyRecord* body = state_->FindBody(id, "LinearVelocity");
    return body ? ToVector3(body->rigidBody->getLinearVelocity()) : Vector3{};
}

void PhysicsWorld::SetAngularVelocity(BodyId id, const Vector3& radiansPerSecond) {
    BodyRecord* body = state_->FindBody(id, "SetAngularVelocity");
    if (!body) return;
    if (!IsFinite(radiansPerSecond)) return ReportBadValue("SetAngularVelocity", "the velocity must be finite");
    if (!body->isKinematic) {
        // Multiplying by the angular factor keeps frozen axes at zero here too.
        body->rigidBody->setAngularVelocity(ToBullet(radiansPerSecond) * body->rigidBody->getAngularFactor());
    }
}

Vector3 PhysicsWorld::AngularVelocity(BodyId id) const {
    const BodyRecord* body = state_->FindBody(id, "AngularVelocity");
    return body ? ToVector3(body->rigidBody->getAngularVelocity()) : Vector3{};
}

void PhysicsWorld::AddForce(BodyId id, const Vector3& force, ForceMode mode) {
    BodyRecord* body = state_->FindBody(id, "AddForce");
    if (!body) return;
    if (!IsFinite(force)) return ReportBadValue("AddForce", "the force must be finite");
    if (body->isKinematic) return;
    btRigidBody& rigidBody = *body->rigidBody;
    const btVector3 amount = ToBullet(force);
    // Forces gather until the next Step and act over its dt; impulses change the velocity at once.
    // Bullet divides both by the mass, so the two modes that ignore mass multiply by it first. For
    // mass 2, a VelocityChange of 3 is an impulse of 6 and adds 3 to the velocity.
    switch (mode) {
        case ForceMode::Force: rigidBody.applyCentralForce(amount); break;
        case ForceMode::Acceleration: rigidBody.applyCentralForce(amount * body->mass); break;
        case ForceMode::Impulse: rigidBody.applyCentralImpulse(amount); break;
        case ForceMode::VelocityChange: rigidBody.applyCentralImpulse(amount * body->mass); break;
    }
}

// Replaces the previous constant force, and zero switches it off. A kinematic body stores it too,
// and it starts to act once the body is made dynamic.
void PhysicsWorld::SetConstantForce(BodyId id, const Vector3& force) {
    BodyRecord* body = state_->FindBody(id, "SetConstantForce");
    if (!body) return;
    if (!IsFinite(force)) return ReportBadValue("SetConstantForce", "the force must be finite");
    body->constantForce = ToBullet(force);
}

Vector3 PhysicsWorld::ConstantForce(BodyId id) const {
    const BodyRecord* body = state_->FindBody(id, "ConstantForce");
    return body ? ToVector3(body->constantForce) : Vector3{};
}

void PhysicsWorld::SetConstantRelativeForce(BodyId id, const Vector3& force) {
    BodyRecord* body = state_->FindBody(id, "SetConstantRelativeForce");
    if (!body) return;
    if (!IsFinite(force)) return ReportBadValue("SetConstantRelativeForce", "the force must be finite");
    body->constantRelativeForce = ToBullet(force);
}

Vector3 PhysicsWorld::ConstantRelativeForce(BodyId id) const {
    const BodyRecord* body = state_->FindBody(id, "ConstantRelativeForce");
    return body ? ToVector3(body->constantRelativeForce) : Vector3{};
}

// --- Spring joints ---

SpringJointId PhysicsWorld::AddSpringJoint(const SpringJointSettings& settings) {
    PhysicsWorldState& world = *state_;
    BodyRecord* body = world.FindBody(settings.body, "AddSpringJoint");
    if (!body) return SpringJointId::None;
    BodyRecord* connected = nullptr;
    // Without a connected body the spring's other end is a fixed point in the world, and
    // connectedAnchor is a world position.
    if (settings.connectedBody != BodyId::None) {
        connected = world.FindBody(settings.connectedBody, "AddSpringJoint");
        if (!connected) return SpringJointId::None;
        if (connected == body) {
            Log::Error("PhysicsWorld: AddSpringJoint: a spring joint needs two different bodies");
            return SpringJointId::None;
        }
    }
    if (!IsFinite(settings.anchor) || !IsFinite(settings.connectedAnchor)) {
        ReportBadValue("AddSpringJoint", "anchors must be finite");
        return SpringJointId::None;
    }
    // Works on a copy, so the stored joint holds the checked values and not the raw ones.
    SpringJointSettings joint = settings;
    joint.spring = CheckedNonNegative(settings.spring, 10.0f, "AddSpringJoint", "spring");
    joint.damper = CheckedNonNegative(settings.damper, 0.2f, "AddSpringJoint", "damper");
    joint.minDistance = CheckedNonNegative(settings.minDistance, 0.0f, "AddSpringJoint", "min distance");
    // Raising the maximum to the minimum keeps the range from being inverted: min 2 with max 1 is
    // stored as 2 and 2.
    joint.maxDistance = std::max(joint.minDistance,
                                 CheckedNonNegative(settings.maxDistance, 0.0f, "AddSpringJoint", "max distance"));
    if (joint.autoConfigureConnectedAnchor) {
        // Places the second anchor where the first one is now, so the two coincide at creation.
        // With unrotated bodies at (1, 0, 0) and (0, 3, 0), anchor (0, 1, 0) lies at (1, 1, 0) in
        // the world, which is (1, -2, 0) for the connected body.
        const btVector3 anchorWorld = body->rigidBody->getWorldTransform() * ToBullet(settings.anchor);
        joint.connectedAnchor =
            ToVector3(connected ? connected->rigidBody->getWorldTransform().invXform(anchorWorld) : anchorWorld);
    }
    const SpringJointId id = NextId<SpringJointId>(world.nextSpring, "AddSpringJoint");
    if (id == SpringJointId::None) return id;
    world.springs.emplace(id, joint);
    return id;
}

void PhysicsWorld::RemoveSpringJoint(SpringJointId id) {
    if (state_->springs.erase(id) == 0) ReportUnknown("RemoveSpringJoint", Text(id));
}

bool PhysicsWorld::HasSpringJoint(SpringJointId id) const { return state_->springs.contains(id); }

void PhysicsWorld::SetSpringJointSpring(SpringJointId id, float spring, float damper) {
    const auto found = state_->springs.find(id);
    if (found == state_->springs.end()) return ReportUnknown("SetSpringJointSpring", Text(id));
    // Each value falls back to its own current setting, so one bad argument does not stop the
    // other from being applied.
    found->second.spring = CheckedNonNegative(spring, found->second.spring, "SetSpringJointSpring", "spring");
    found->second.damper = CheckedNonNegative(damper, found->second.damper, "SetSpringJointSpring", "damper");
}

void PhysicsWorld::SetSpringJointDistances(SpringJointId id, float minDistance, float maxDistance) {
    const auto found = state_->springs.find(id);
    if (found == state_->springs.end()) return ReportUnknown("SetSpringJointDistances", Text(id));
    SpringJointSettings& joint = found->second;
    // The new minimum is stored first because the maximum is checked against it. On a joint with
    // max 3, passing min 5 and a NaN max falls back to 3 and then raises it to 5.
    joint.minDistance = CheckedNonNegative(minDistance, joint.minDistance, "SetSpringJointDistances", "min distance");
    joint.maxDistance = std::max(
        joint.minDistance, CheckedNonNegative(maxDistance, joint.maxDistance, "SetSpringJointDistances", "max distance"));
}

// Returns a copy, so editing it does not affect the joint. The values are those in force after
// checking, including a connected anchor that was worked out automatically.
std::optional<SpringJointSettings> PhysicsWorld::GetSpringJoint(SpringJointId id) const {
    const auto found = state_->springs.find(id);
    if (found == state_->springs.end()) return std::nullopt;
    return found->second;
}

// --- Queries ---

std::optional<ColliderHit> PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                std::uint32_t layerMask, QueryTriggers triggers) const {
    std::vector<ColliderHit> hits = CastRay(*state_, origin, direction, maxDistance, {layerMask, triggers}, "Raycast");
    if (hits.empty()) return std::nullopt;
    // Takes the first entry of the full hit list, so the answer depends on the order in which the
    // ray query returns its hits.
    return hits.front();
}

std::vector<ColliderHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 std::uint32_t layerMask, QueryTriggers triggers) const {
    return CastRay(*state_, origin, direction, maxDistance, {layerMask, triggers}, "RaycastAll");
}

std::optional<ColliderHit> PhysicsWorld::Linecast(const Vector3& start, const Vector3& end, std::uint32_t layerMask,
                                                 QueryTriggers triggers) const {
    const Vector3 along = end - start;
    std::vector<ColliderHit> hits =
        CastRay(*state_, start, along, along.Magnitude(), {layerMask, triggers}, "Linecast");
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<ColliderId> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, std::uint32_t layerMask,
                                                    QueryTriggers triggers) const {
    // A radius of zero is allowed, but an infinite one is refused.
    if (!IsFinite(center) || !std::isfinite(radius) || radius < 0.0f) {
        ReportBadValue("OverlapSphere", "the centre must be finite and the radius a finite number >= 0");
        return {};
    }
    return state_->queries.OverlapSphere(ToBullet(center), radius, {layerMask, triggers});
}

std::optional<ColliderHit> PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                                   float maxDistance, std::uint32_t layerMask,
                                                   QueryTriggers triggers) const {
    if (!std::isfinite(radius) || radius < 0.0f) {
        ReportBadValue("SphereCast", "the radius must be a finite number >= 0");
        return std::nullopt;
    }
    // A sphere without size is a ray. Raycast then does the remaining checks, so a bad origin is
    // logged under its name.
    if (radius == 0.0f) return Raycast(origin, direction, maxDistance, layerMask, triggers);
    // The sweep does not pass through CastRay, so the same rules are applied here: NaN is refused,
    // an infinite distance is accepted, and a zero direction or distance is a plain miss.
    if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(maxDistance)) {
        ReportBadValue("SphereCast", "origin, direction and distance must be numbers");
        return std::nullopt;
    }
    if (direction.IsZero() || maxDistance <= 0.0f) return std::nullopt;
    std::vector<ColliderHit> hits = state_->queries.SweepSphere(ToBullet(origin), radius,
                                                              ToBullet(direction).normalized(), maxDistance,
                                                              {layerMask, triggers});
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

}  // namespace engine

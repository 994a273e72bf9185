/*
 * Keeps Bullet's two worlds in line with the collider and body records, and does the work around a
 * simulation step. Detach and ClearBody take objects out, Attach and FillBody build them again
 * from the records, so a change of shape or role belongs between the two halves. A new pose goes
 * straight to the query object, while the static object in the dynamics world waits in
 * movedStatics_ for FlushMovedStatics. ApplySprings puts joint forces on the bodies;
 * UpdateTriggers collects overlapping pairs from the collider world, hands them to the tracker and
 * adds user data to the events.
 */
#include "engine/physics/detail/physics_world_state.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/log.h"
#include "engine/physics/detail/bullet_math.h"

namespace engine::physics_detail {
namespace {

// Smaller id first, so that a pair has one form whichever side found it: (7, 3) and (3, 7) both
// become {3, 7}.
ColliderPair MakePair(ColliderId a, ColliderId b) { return a < b ? ColliderPair{a, b} : ColliderPair{b, a}; }

void ReportUnknown(const char* operation, const char* kind, std::uint32_t id) {
    Log::Error(std::string("PhysicsWorld: ") + operation + " on unknown " + kind + " " + std::to_string(id));
}

}  // namespace

// Scales with the largest coordinate, but never drops below 1e-5: at (200, 0, -50) the tolerance
// is 2e-3.
float PoseTolerance(const btTransform& worldPose) {
    const btVector3& origin = worldPose.getOrigin();
    return 1e-5f * std::max({1.0f, std::fabs(origin.x()), std::fabs(origin.y()), std::fabs(origin.z())});
}

// Rotations are compared row by row as matrices, with a fixed tolerance, since their entries do
// not grow with the distance from the origin.
bool NearlyEqual(const btTransform& a, const btTransform& b, float positionTolerance) {
    constexpr float kRotationTolerance = 1e-5f;
    if ((a.getOrigin() - b.getOrigin()).length2() > positionTolerance * positionTolerance) return false;
    for (int row = 0; row < 3; ++row) {
        if ((a.getBasis()[row] - b.getBasis()[row]).length2() > kRotationTolerance * kRotationTolerance) return false;
    }
    return true;
}

// The snap to the identity matters to FillBody, which compares a child's pose exactly before it
// uses the shape without its compound.
btTransform RelativePose(const btTransform& bodyPose, const btTransform& nodePose) {
    const btTransform relative = bodyPose.inverseTimes(nodePose);
    const bool identity = NearlyEqual(relative, btTransform::getIdentity(), PoseTolerance(nodePose));
    return identity ? btTransform::getIdentity() : relative;
}

PhysicsWorldState::PhysicsWorldState() {
    dynamics.setGravity(gravity);
    // Only active objects (the bodies) need their boxes refreshed in every step; static objects are updated
    // when they move. Pairs are found once per step over the whole tree rather than at every single move, and
    // a moving object's box in the tree is stretched ahead of it by its own size, so that objects moved a
    // little every step (walkers, followers) reshape the tree only now and then; the exact boxes still decide.
    dynamics.setForceUpdateAllAabbs(false);
    dynamicsBroadphase.m_deferedcollide = true;
    dynamicsBroadphase.m_prediction = 2.0f;
    // Nothing asks the collider world for pairs; its tree is only searched, so it skips pair finding.
    colliderBroadphase.m_deferedcollide = true;
    colliderBroadphase.m_prediction = 2.0f;
}

// Bodies go first, while the collider shapes in their compounds still exist; the collider map is
// destroyed before the body map.
PhysicsWorldState::~PhysicsWorldState() {
    for (auto& [id, body] : bodies) ClearBody(*body);
    for (auto& [id, collider] : colliders) Detach(*collider);
}

ColliderRecord* PhysicsWorldState::FindCollider(ColliderId id, const char* operation) const {
    const auto found = colliders.find(id);
    if (found != colliders.end()) return found->second.get();
    ReportUnknown(operation, "collider", static_cast<std::uint32_t>(id));
    return nullptr;
}

BodyRecord* PhysicsWorldState::FindBody(BodyId id, const char* operation) const {
    const auto found = bodies.find(id);
    if (found != bodies.end()) return found->second.get();
    ReportUnknown(operation, "body", static_cast<std::uint32_t>(id));
    return nullptr;
}

// For a collider on a body the pose is worked out from the rigid body at the time of the call, so
// it follows the simulation without any write to the record.
btTransform PhysicsWorldState::NodeWorld(const ColliderRecord& collider) const {
    if (const BodyRecord* body = BodyOf(collider)) return body->rigidBody->getWorldTransform() * collider.node;
    return collider.node;
}

void PhysicsWorldState::UpdateQueryPose(ColliderRecord& collider) {
    collider.queryObject.setWorldTransform(ShapeWorld(collider));
    // Outside the collider world the object has no broadphase box to refresh; Attach sets the pose
    // again before adding it.
    if (collider.inQueryWorld) colliderWorld.updateSingleAabb(&collider.queryObject);
}

// Each part checks its own state, so a disabled, bodiless or already detached collider passes
// through without harm.
void PhysicsWorldState::Detach(ColliderRecord& collider) {
    if (collider.inQueryWorld) {
        colliderWorld.removeCollisionObject(&collider.queryObject);
        collider.inQueryWorld = false;
        // isTrigger must still have the value it had in Attach, or a stale pointer stays in
        // triggers_; Reconfigure therefore detaches before it runs the change.
        if (collider.isTrigger) std::erase(triggers_, &collider);
    }
    if (collider.staticObject) {
        dynamics.removeCollisionObject(collider.staticObject.get());
        collider.staticObject.reset();
    }
    // A pending move has to be dropped along with the static object, which FlushMovedStatics would
    // otherwise dereference as null.
    if (collider.staticMoved) {
        std::erase(movedStatics_, &collider);
        collider.staticMoved = false;
    }
}

// Several moves between two steps queue the collider once, because the flush reads only the latest
// pose.
void PhysicsWorldState::MoveStatic(ColliderRecord& collider) {
    if (!collider.staticObject || collider.staticMoved) return;
    collider.staticMoved = true;
    movedStatics_.push_back(&collider);
}

void PhysicsWorldState::FlushMovedStatics() {
    for (ColliderRecord* collider : movedStatics_) {
        // The pose comes from the query object, so UpdateQueryPose must have run before the flush
        // for the move to arrive here.
        collider->staticObject->setWorldTransform(collider->queryObject.getWorldTransform());
        dynamics.updateSingleAabb(collider->staticObject.get());
        collider->staticMoved = false;
    }
    movedStatics_.clear();
}

// Expects a detached collider: a second call without Detach would add the query object, and for
// triggers the list entry, twice.
void PhysicsWorldState::Attach(ColliderRecord& collider) {
    collider.queryObject.setCollisionShape(collider.geometry.Shape());
    collider.queryObject.setWorldTransform(ShapeWorld(collider));
    if (collider.enabled) {
        colliderWorld.addCollisionObject(&collider.queryObject);
        collider.inQueryWorld = true;
        if (collider.isTrigger) triggers_.push_back(&collider);
    }
    // A solid collider on a body gets no object here; FillBody puts its shape into the body's
    // compound instead.
    if (collider.body == BodyId::None && collider.TakesPartInDynamics()) {
        collider.staticObject = std::make_unique<btCollisionObject>();
        collider.staticObject->setCollisionShape(collider.geometry.Shape());
        collider.staticObject->setWorldTransform(collider.queryObject.getWorldTransform());
        collider.staticObject->setUserPointer(&collider);
        // As Bullet does for static bodies: a sleeping static object is left out of the per-step box updates
        // (it is updated when it moves) and still collides with the active bodies.
        collider.staticObject->setActivationState(ISLAND_SLEEPING);
        // Static objects are masked out of each other's collisions, as two of them can never push
        // one another.
        dynamics.addCollisionObject(collider.staticObject.get(), btBroadphaseProxy::StaticFilter,
                                    btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    }
}

void PhysicsWorldState::ClearBody(BodyRecord& body) {
    if (body.rigidBody->isInWorld()) dynamics.removeRigidBody(body.rigidBody.get());
    // FillBody may have given the rigid body a collider's own shape; going back to the compound
    // makes it let go of that shape before the collider changes or disappears.
    body.rigidBody->setCollisionShape(&body.compound);
    while (body.compound.getNumChildShapes() > 0) {
        body.compound.removeChildShapeByIndex(body.compound.getNumChildShapes() - 1);
    }
}

btVector3 PhysicsWorldState::InertiaOf(const BodyRecord& body) const {
    const int children = body.compound.getNumChildShapes();
    btVector3 inertia(0, 0, 0);
    if (children == 0) {
        // Nothing to measure: behave like a ball of radius 0.5.
        inertia.setValue(0.1f * body.mass, 0.1f * body.mass, 0.1f * body.mass);
    } else if (children == 1 && body.compound.getChildTransform(0).getBasis() == btMatrix3x3::getIdentity()) {
        // One shape: its own inertia (exact for spheres and capsules) moved to the body's origin.
        body.compound.getChildShape(0)->calculateLocalInertia(body.mass, inertia);
        const btVector3& d = body.compound.getChildTransform(0).getOrigin();
        // Parallel axis theorem: mass 2 at offset (0, 1, 0) adds (2, 0, 2), nothing about the y
        // axis the shape lies on.
        inertia += body.mass * btVector3(d.y() * d.y() + d.z() * d.z(), d.x() * d.x() + d.z() * d.z(),
                                         d.x() * d.x() + d.y() * d.y());
    } else {
        // Several shapes, or a single rotated one: Bullet estimates the inertia from the bounding
        // box of the whole compound.
        body.compound.calculateLocalInertia(body.mass, inertia);
    }
    return inertia;
}

// Expects a body just emptied by ClearBody; the children are added to whatever the compound holds.
// The order below counts: shapes, then flags and mass, then the world.
void PhysicsWorldState::FillBody(BodyRecord& body) {
    btRigidBody& rigidBody = *body.rigidBody;
    for (ColliderId id : body.colliders) {
        ColliderRecord& collider = *colliders.at(id);
        if (collider.TakesPartInDynamics()) {
            // Disabled colliders and triggers stay in body.colliders but add neither contact shape
            // nor inertia.
            body.compound.addChildShape(collider.node * collider.Offset(), collider.geometry.Shape());
        }
    }
    // The usual body has one collider on its own node: that shape is used as is, which lets Bullet pick
    // its dedicated algorithms (sphere against sphere, sphere against box) instead of the compound ones.
    if (body.compound.getNumChildShapes() == 1 && body.compound.getChildTransform(0) == btTransform::getIdentity()) {
        rigidBody.setCollisionShape(body.compound.getChildShape(0));
    }
    // Both flags are cleared because the body may have been kinematic before, and setMassProps
    // marks a body of zero mass as static.
    int flags = rigidBody.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (body.isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    rigidBody.setCollisionFlags(flags);
    if (body.isKinematic) {
        rigidBody.setMassProps(0.0f, btVector3(0, 0, 0));
    } else {
        rigidBody.setMassProps(body.mass, InertiaOf(body));
    }
    rigidBody.updateInertiaTensor();
    const FreezeRotation& freeze = body.freezeRotation;
    rigidBody.setAngularFactor(btVector3(freeze.x ? 0.0f : 1.0f, freeze.y ? 0.0f : 1.0f, freeze.z ? 0.0f : 1.0f));
    ApplyGravity(body);
    // Added only now because Bullet chooses the body's collision group and mask from its flags at
    // this moment.
    dynamics.addRigidBody(&rigidBody);
    // Bodies never sleep: a sleeping body would miss a floor taken away under it.
    rigidBody.forceActivationState(DISABLE_DEACTIVATION);
}

void PhysicsWorldState::ApplyGravity(BodyRecord& body) {
    const bool pulled = body.useGravity && !body.isKinematic;
    body.rigidBody->setGravity(pulled ? gravity : btVector3(0, 0, 0));
}

// Pulls the anchors together beyond maxDistance and pushes them apart below minDistance. With
// limits 1 and 3 and spring 10, a distance of 5 gives an excess of 2 and a pull of 20; a distance
// of 0.5 gives -0.5 and a push of 5, before damping.
void PhysicsWorldState::ApplySprings() {
    for (const auto& [id, joint] : springs) {
        BodyRecord& body = *bodies.at(joint.body);
        BodyRecord* connected = joint.connectedBody == BodyId::None ? nullptr : bodies.at(joint.connectedBody).get();
        const btTransform& bodyPose = body.rigidBody->getWorldTransform();
        const btVector3 pointA = bodyPose * ToBullet(joint.anchor);
        // Without a connected body the connected anchor is a fixed point in world space, and its
        // velocity stays zero.
        const btVector3 pointB = connected ? connected->rigidBody->getWorldTransform() * ToBullet(joint.connectedAnchor)
                                           : ToBullet(joint.connectedAnchor);
        const btVector3 offset = pointB - pointA;
        const float distance = offset.length();
        float excess = 0.0f;
        if (distance > joint.maxDistance) excess = distance - joint.maxDistance;
        if (distance < joint.minDistance) excess = distance - joint.minDistance;
        // Within the limits there is no force at all, not even damping. Anchors that coincide have
        // no direction to push along, and dividing by their distance would blow up.
        if (excess == 0.0f || distance < 1e-6f) continue;
        const btVector3 along = offset / distance;
        const btVector3 relativeA = pointA - bodyPose.getOrigin();
        // Bullet takes the point as an offset from the body's origin in world axes, and the result
        // includes the speed from spinning.
        const btVector3 velocityA = body.rigidBody->getVelocityInLocalPoint(relativeA);
        btVector3 relativeB(0, 0, 0);
        btVector3 velocityB(0, 0, 0);
        if (connected) {
            relativeB = pointB - connected->rigidBody->getWorldTransform().getOrigin();
            velocityB = connected->rigidBody->getVelocityInLocalPoint(relativeB);
        }
        // Positive while the anchors move apart, so the damper then adds to the pull, and works
        // against it while they close in.
        const float separationSpeed = (velocityB - velocityA).dot(along);
        const btVector3 force = along * (joint.spring * excess + joint.damper * separationSpeed);
        // Equal and opposite forces at the two anchors; a kinematic body takes none, yet the other
        // side still feels its full share.
        if (!body.isKinematic) body.rigidBody->applyForce(force, relativeA);
        if (connected && !connected->isKinematic) connected->rigidBody->applyForce(-force, relativeB);
    }
}

// At least one side must be a trigger, and colliders of the same body never count. Two colliders
// without a body do, although their body ids are equal.
bool PhysicsWorldState::PairCounts(const ColliderRecord& a, const ColliderRecord& b) {
    if (!a.inQueryWorld || !b.inQueryWorld || !(a.isTrigger || b.isTrigger)) return false;
    return a.body == BodyId::None || a.body != b.body;
}

// Works from ids because a pair may outlive its colliders; one that is gone makes the pair not
// count.
bool PhysicsWorldState::PairCounts(const ColliderPair& pair) const {
    const auto first = colliders.find(pair.first);
    const auto second = colliders.find(pair.second);
    if (first == colliders.end() || second == colliders.end()) return false;
    return PairCounts(*first->second, *second->second);
}

void PhysicsWorldState::UpdateTriggers() {
    overlapping_.clear();
    for (ColliderRecord* record : triggers_) {
        ColliderRecord& trigger = *record;
        nearby_.clear();
        queries.Near(trigger.queryObject, nearby_);
        for (ColliderRecord* other : nearby_) {
            // For triggers 3 and 8 the pair is tested on the turn of 3 and skipped on that of 8.
            if (other->isTrigger && other->id < trigger.id) continue;  // that trigger finds the pair itself
            // The tree's boxes are padded; the exact boxes rule out most candidates before the costly test.
            const btBroadphaseProxy* a = trigger.queryObject.getBroadphaseHandle();
            const btBroadphaseProxy* b = other->queryObject.getBroadphaseHandle();
            if (!TestAabbAgainstAabb2(a->m_aabbMin, a->m_aabbMax, b->m_aabbMin, b->m_aabbMax)) continue;
            if (!PairCounts(trigger, *other)) continue;
            if (queries.Touching(trigger.queryObject, other->queryObject)) {
                overlapping_.push_back(MakePair(trigger.id, other->id));
            }
        }
    }
    std::sort(overlapping_.begin(), overlapping_.end());
    // unique drops only neighbouring repeats, so it relies on the sort above.
    overlapping_.erase(std::unique(overlapping_.begin(), overlapping_.end()), overlapping_.end());
    // Besides the current pairs, the tracker gets a way to ask whether a pair still counts by the
    // present records.
    triggerTracker.Update(overlapping_, [this](const ColliderPair& pair) { return PairCounts(pair); }, events);
    for (TriggerEvent& event : events) {
        // The lookup throws for an id not in the map, so the events must name existing colliders
        // only.
        event.firstUserData = colliders.at(event.first)->userData;
        event.secondUserData = colliders.at(event.second)->userData;
    }
}

}  // namespace engine::physics_detail

#pragma once
// What PhysicsWorld keeps per collider and per body. Every collider has its own object in the collider world
// (queries and triggers); a solid collider also takes part in the dynamics world, either as a static object of
// its own or as a child of its body's compound shape.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/detail/collider_geometry.h"
#include "engine/physics/physics_ids.h"
#include "engine/physics/rigid_body_settings.h"

namespace engine::physics_detail {

struct ColliderRecord {
    ColliderId id = ColliderId::None;
    ColliderShape shape;
    btVector3 center{0, 0, 0};
    bool isTrigger = false;
    bool enabled = true;
    int layer = 0;
    std::uint64_t userData = 0;
    BodyId body = BodyId::None;
    // The node's world pose, or its pose relative to the body when there is one.
    btTransform node = btTransform::getIdentity();
    btVector3 scale{1, 1, 1};
    ColliderGeometry geometry;
    btCollisionObject queryObject;
    std::unique_ptr<btCollisionObject> staticObject;
    bool inQueryWorld = false;
    // The rotation last written to the collider and its matrix: a node that moves without turning (most of them)
    // costs no new matrix.
    Quaternion writtenRotation;
    btMatrix3x3 writtenBasis = btMatrix3x3::getIdentity();
    bool basisWritten = false;
    // The static object lags behind the query object until the next simulation step (PhysicsWorldState::movedStatics).
    bool staticMoved = false;

    // The shape's pose in the node's frame: the centre, stretched with the node.
    btTransform Offset() const { return btTransform(btQuaternion::getIdentity(), scale * center); }
    bool HasOffset() const { return !center.isZero(); }
    bool TakesPartInDynamics() const { return enabled && !isTrigger; }
};

struct BodyRecord {
    BodyId id = BodyId::None;
    float mass = 1.0f;
    bool isKinematic = false;
    bool useGravity = true;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    FreezeRotation freezeRotation;
    btVector3 constantForce{0, 0, 0};
    btVector3 constantRelativeForce{0, 0, 0};  // in the body's frame
    float dampingStep = 0.0f;  // the step length Bullet's damping was last worked out for; 0: to be redone
    btCompoundShape compound{true, 0};
    std::unique_ptr<btRigidBody> rigidBody;
    std::vector<ColliderId> colliders;  // sorted
};

inline ColliderRecord* RecordOf(const btCollisionObject* object) {
    return object ? static_cast<ColliderRecord*>(object->getUserPointer()) : nullptr;
}

}  // namespace engine::physics_detail

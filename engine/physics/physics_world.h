#pragma once
// The physics world the engine steps once per fixed step: colliders, rigid bodies, spring joints, queries and
// the trigger bookkeeping. It knows nothing of scene objects; the components hold ids and copy poses in and out.
//
// Poses. A collider without a body sits where its node is: SetColliderPose() takes the node's world pose and
// moves the collider at once (static and kinematic movers; nothing is done when the pose did not change). A
// collider of a body keeps its pose relative to that body, so it follows the body; SetColliderPose() on it
// states where its node now is and thereby changes that relative pose. A dynamic body is moved by the
// simulation and read back with GetBodyPose() after Step(); SetBodyPose() teleports it. A kinematic body is
// moved only by SetBodyPose(); the next step derives its velocity from the move and pushes dynamic bodies.
// Queries always see the latest poses, between steps too.
//
// Triggers. After each step the world works out which pairs overlap, where a pair counts when at least one
// side is a trigger, both sides are enabled and they do not belong to the same body (colliders without a body
// count too, so a trigger zone lying on a static floor stays in touch with it); touching counts as
// overlapping. A new pair sends Enter, a continuing pair Stay, a pair that no longer overlaps Exit (moved away or
// teleported). Disabling or removing a collider drops its pairs without Exit, so that enabling it again with
// something inside sends Enter again; a pair that stops counting (a trigger flag turned off, both colliders
// moved onto one body) is dropped without Exit as well. Events come sorted by (first, second).
//
// Ray-type queries report each collider once, at its nearest hit, nearest first and ties by id. A hit at
// distance 0 is no hit: a cast that starts inside a box, sphere or capsule, or on its surface, does not report
// that collider (triangle meshes are two-sided surfaces without an inside, so a ray from inside a closed mesh hits
// its far side). A hit exactly at the end of the cast counts.
//
// Unknown ids (removed or never handed out) and bad values (non-finite numbers, negative sizes) are reported
// through the log and ignored; getters then return defaults.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider_settings.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/physics_ids.h"
#include "engine/physics/physics_query.h"
#include "engine/physics/rigid_body_settings.h"
#include "engine/physics/spring_joint_settings.h"
#include "engine/physics/trigger_event.h"

namespace engine {

namespace physics_detail {
class PhysicsWorldState;
struct ColliderRecord;
}  // namespace physics_detail

// The world's own entry for a collider, kept by the owner that added it, so that its pose writes skip the
// look-up by id. It stays valid until that collider is removed; a default one (or one of an unknown id) is none.
class ColliderHandle {
public:
    ColliderHandle() = default;
    explicit operator bool() const { return record_ != nullptr; }

private:
    friend class PhysicsWorld;
    explicit ColliderHandle(physics_detail::ColliderRecord* record) : record_(record) {}
    physics_detail::ColliderRecord* record_ = nullptr;
};

struct BodyPose {
    Vector3 position{0, 0, 0};
    Quaternion rotation = Quaternion::Identity();
};

class PhysicsWorld {
public:
    static constexpr const char* kTypeName = "PhysicsWorld";

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // --- World ---
    void SetGravity(const Vector3& gravity);
    Vector3 Gravity() const;

    // One simulation step of exactly dt seconds (no substeps), then the trigger bookkeeping. The events stay
    // valid until the next Step(). A dt that is not a positive finite number steps nothing and returns none.
    const std::vector<TriggerEvent>& Step(float dt);
    const std::vector<TriggerEvent>& TriggerEvents() const;

    // --- Colliders ---
    ColliderId AddCollider(const ColliderSettings& settings);
    // Its trigger pairs are dropped without Exit.
    void RemoveCollider(ColliderId id);
    bool HasCollider(ColliderId id) const;

    void SetColliderPose(ColliderId id, const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    // The entry of a collider, for pose writes without a look-up; none for an unknown id (not logged).
    ColliderHandle HandleOf(ColliderId id) const;
    void SetColliderPose(ColliderHandle collider, const Vector3& position, const Quaternion& rotation,
                         const Vector3& scale);
    void SetColliderShape(ColliderId id, const ColliderShape& shape);
    void SetColliderCenter(ColliderId id, const Vector3& center);
    void SetColliderTrigger(ColliderId id, bool isTrigger);
    void SetColliderEnabled(ColliderId id, bool enabled);
    void SetColliderLayer(ColliderId id, int layer);
    void SetColliderUserData(ColliderId id, std::uint64_t userData);
    // Moves the collider onto `body` (or off any body with BodyId::None), keeping its current world pose.
    void SetColliderBody(ColliderId id, BodyId body);

    bool IsColliderTrigger(ColliderId id) const;
    bool IsColliderEnabled(ColliderId id) const;
    int ColliderLayer(ColliderId id) const;
    std::uint64_t ColliderUserData(ColliderId id) const;
    BodyId ColliderBody(ColliderId id) const;

    // --- Rigid bodies ---
    BodyId AddBody(const RigidBodySettings& settings);
    // Its colliders stay where they are, as colliders without a body; its spring joints are removed.
    void RemoveBody(BodyId id);
    bool HasBody(BodyId id) const;

    void SetBodyPose(BodyId id, const Vector3& position, const Quaternion& rotation);
    BodyPose GetBodyPose(BodyId id) const;

    void SetMass(BodyId id, float mass);
    void SetKinematic(BodyId id, bool isKinematic);
    void SetUseGravity(BodyId id, bool useGravity);
    void SetDrag(BodyId id, float drag);
    void SetAngularDrag(BodyId id, float angularDrag);
    void SetFreezeRotation(BodyId id, FreezeRotation freeze);
    float Mass(BodyId id) const;
    bool IsKinematic(BodyId id) const;
    bool UsesGravity(BodyId id) const;

    void SetLinearVelocity(BodyId id, const Vector3& velocity);
    Vector3 LinearVelocity(BodyId id) const;
    void SetAngularVelocity(BodyId id, const Vector3& radiansPerSecond);
    Vector3 AngularVelocity(BodyId id) const;

    // Acts on the body's centre of mass. Forces and accelerations apply during the next step only.
    void AddForce(BodyId id, const Vector3& force, ForceMode mode = ForceMode::Force);
    // Applied in every step until changed.
    void SetConstantForce(BodyId id, const Vector3& force);
    Vector3 ConstantForce(BodyId id) const;
    // In the body's own frame, turned with the body at each step.
    void SetConstantRelativeForce(BodyId id, const Vector3& force);
    Vector3 ConstantRelativeForce(BodyId id) const;

    // --- Spring joints ---
    // Removed with either of its bodies.
    SpringJointId AddSpringJoint(const SpringJointSettings& settings);
    void RemoveSpringJoint(SpringJointId id);
    bool HasSpringJoint(SpringJointId id) const;
    void SetSpringJointSpring(SpringJointId id, float spring, float damper);
    void SetSpringJointDistances(SpringJointId id, float minDistance, float maxDistance);
    // The settings in force, with the connected anchor as configured on creation.
    std::optional<SpringJointSettings> GetSpringJoint(SpringJointId id) const;

    // --- Queries ---
    std::optional<ColliderHit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                      std::uint32_t layerMask = kAllLayers,
                                      QueryTriggers triggers = QueryTriggers::Collide) const;
    std::vector<ColliderHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       std::uint32_t layerMask = kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Collide) const;
    std::optional<ColliderHit> Linecast(const Vector3& start, const Vector3& end, std::uint32_t layerMask = kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Collide) const;
    // Colliders touching or inside the sphere, sorted by id.
    std::vector<ColliderId> OverlapSphere(const Vector3& center, float radius, std::uint32_t layerMask = kAllLayers,
                                          QueryTriggers triggers = QueryTriggers::Collide) const;
    // A sphere swept along the ray; colliders it overlaps at the start are not reported. The hit point is
    // where the sphere touches the collider.
    std::optional<ColliderHit> SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                         float maxDistance, std::uint32_t layerMask = kAllLayers,
                                         QueryTriggers triggers = QueryTriggers::Collide) const;

private:
    void WriteColliderPose(physics_detail::ColliderRecord& collider, const Vector3& position,
                           const Quaternion& rotation, const Vector3& scale);

    std::unique_ptr<physics_detail::PhysicsWorldState> state_;
};

}  // namespace engine

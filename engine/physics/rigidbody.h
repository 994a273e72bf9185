#pragma once
// A rigid body on the object's node. It is in the physics world while it is enabled on an active object; the
// colliders of its object and of its descendants (down to the next Rigidbody) make up its shape and move with it.
//
// A dynamic body is moved by the simulation, and after each physics step its pose is written to its node. A
// kinematic body ignores mass, gravity, forces and joints and moves only with its node; the step derives its
// velocity from each move, so it pushes dynamic bodies out of its way. Writing the node of either kind, or
// setting Position() / Rotation(), teleports the body at the next physics step or query.
//
// Settings may be changed at any time, in the world or not. Velocities set while the body is out of the world
// apply when it joins; leaving the world forgets them, so a body enabled again starts at rest. Forces given
// while it is out of the world are dropped.
#include <string_view>

#include "engine/core/component.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/physics_ids.h"
#include "engine/physics/rigid_body_settings.h"

namespace engine {

class PhysicsSystem;
class PhysicsWorld;

class Rigidbody final : public Component {
public:
    static constexpr std::string_view kTypeName = "Rigidbody";

    // Kilograms, > 0 (default 1).
    float Mass() const { return mass_; }
    void SetMass(float mass);
    bool IsKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool isKinematic);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    // Scales the velocity by 1 / (1 + drag × dt) each step (default 0); angular drag likewise (default 0.05).
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float angularDrag);
    // World axes about which the solver may not turn the body.
    FreezeRotation Constraints() const { return constraints_; }
    void SetConstraints(FreezeRotation constraints);
    // All three axes frozen or free.
    void SetFreezeRotation(bool freeze);

    Vector3 Velocity() const;
    void SetVelocity(const Vector3& velocity);
    // Radians per second.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(const Vector3& radiansPerSecond);

    // On the centre of mass (the node's origin); Force and Acceleration act over the next step only.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddImpulse(const Vector3& impulse) { AddForce(impulse, ForceMode::Impulse); }

    // The node's world pose, which is the body's pose after each step.
    Vector3 Position() const;
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    // Moves the body to the pose by the next step: a kinematic body sweeps there and pushes what is in its way,
    // a dynamic one is teleported.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    bool InWorld() const { return id_ != BodyId::None; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsSystem;
    friend class ConstantForce;

    PhysicsWorld* JoinedWorld() const;
    RigidBodySettings Settings() const;
    // Hands the sum of the enabled ConstantForce components of this object to the world.
    void RefreshConstantForce();

    float mass_ = 1.0f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    FreezeRotation constraints_;
    Vector3 velocity_{0, 0, 0};  // used while out of the world
    Vector3 angularVelocity_{0, 0, 0};
    BodyId id_ = BodyId::None;
};

}  // namespace engine

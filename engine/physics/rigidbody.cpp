/*
 * Stores the body's settings in members and passes each change on to the physics world while the
 * body is joined. Setters write the member first and then look up the world through JoinedWorld(),
 * so Settings() gives a complete description whether or not a world body exists. Velocities
 * differ: the world holds them while joined, the members otherwise. The pose is not stored here at
 * all; it is read from and written to the node's transform. Enabling joins the current
 * PhysicsSystem, disabling leaves it.
 */
#include "engine/physics/rigidbody.h"

#include <cmath>
#include <sstream>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/physics/constant_force.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

std::string Number(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// A finite value >= `least` (> `least` when `strict`), or false with an error naming the setting.
bool Accept(float value, float least, bool strict, const char* what) {
    // The finite test turns away NaN and both infinities. With a least of 0, a value of 0 fails
    // when strict, as for mass, but passes otherwise, as for drag.
    if (std::isfinite(value) && (strict ? value > least : value >= least)) return true;
    Log::Error(std::string("Rigidbody: ") + what + " must be a finite number " + (strict ? "> " : ">= ") +
               Number(least) + ", got " + Number(value) + "; keeping the previous value");
    return false;
}

bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

PhysicsWorld* Rigidbody::JoinedWorld() const {
    // Null means "out of the world" to every caller, either because no id was given or because no
    // system is current. Setters then change only the member.
    if (id_ == BodyId::None) return nullptr;
    PhysicsSystem* system = PhysicsSystem::Current();
    return system ? &system->Simulation() : nullptr;
}

// Velocities are not part of these settings, so whoever creates a body from them has to apply
// velocity_ and angularVelocity_ separately.
RigidBodySettings Rigidbody::Settings() const {
    RigidBodySettings settings;
    settings.mass = mass_;
    settings.isKinematic = isKinematic_;
    settings.useGravity = useGravity_;
    settings.drag = drag_;
    settings.angularDrag = angularDrag_;
    settings.freezeRotation = constraints_;
    settings.position = GetTransform().Position();
    settings.rotation = GetTransform().Rotation();
    return settings;
}

void Rigidbody::SetMass(float mass) {
    if (!Accept(mass, 0.0f, true, "mass")) return;
    mass_ = mass;
    if (PhysicsWorld* world = JoinedWorld()) world->SetMass(id_, mass);
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    isKinematic_ = isKinematic;
    if (PhysicsWorld* world = JoinedWorld()) world->SetKinematic(id_, isKinematic);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    if (PhysicsWorld* world = JoinedWorld()) world->SetUseGravity(id_, useGravity);
}

void Rigidbody::SetDrag(float drag) {
    if (!Accept(drag, 0.0f, false, "drag")) return;
    drag_ = drag;
    if (PhysicsWorld* world = JoinedWorld()) world->SetDrag(id_, drag);
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    if (!Accept(angularDrag, 0.0f, false, "angular drag")) return;
    angularDrag_ = angularDrag;
    if (PhysicsWorld* world = JoinedWorld()) world->SetAngularDrag(id_, angularDrag);
}

void Rigidbody::SetConstraints(FreezeRotation constraints) {
    constraints_ = constraints;
    if (PhysicsWorld* world = JoinedWorld()) world->SetFreezeRotation(id_, constraints);
}

void Rigidbody::SetFreezeRotation(bool freeze) { SetConstraints({freeze, freeze, freeze}); }

Vector3 Rigidbody::Velocity() const {
    const PhysicsWorld* world = JoinedWorld();
    // The simulation changes the velocity at each step, so while joined the member may be out of
    // date and must not be read.
    return world ? world->LinearVelocity(id_) : velocity_;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (!IsFinite(velocity)) return Log::Error("Rigidbody: the velocity must be finite");
    // Exactly one place is written. While joined, velocity_ keeps its old value, which is why
    // OnDisable() has to clear it.
    if (PhysicsWorld* world = JoinedWorld()) {
        world->SetLinearVelocity(id_, velocity);
    } else {
        velocity_ = velocity;
    }
}

Vector3 Rigidbody::AngularVelocity() const {
    const PhysicsWorld* world = JoinedWorld();
    return world ? world->AngularVelocity(id_) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& radiansPerSecond) {
    if (!IsFinite(radiansPerSecond)) return Log::Error("Rigidbody: the angular velocity must be finite");
    if (PhysicsWorld* world = JoinedWorld()) {
        world->SetAngularVelocity(id_, radiansPerSecond);
    } else {
        angularVelocity_ = radiansPerSecond;
    }
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (PhysicsWorld* world = JoinedWorld()) world->AddForce(id_, force, mode);
}

// These accessors go through the node alone and never use id_, so they work in and out of the
// world.
Vector3 Rigidbody::Position() const { return GetTransform().Position(); }
void Rigidbody::SetPosition(const Vector3& position) { GetTransform().SetPosition(position); }
Quaternion Rigidbody::Rotation() const { return GetTransform().Rotation(); }
void Rigidbody::SetRotation(const Quaternion& rotation) { GetTransform().SetRotation(rotation); }
void Rigidbody::MovePosition(const Vector3& position) { GetTransform().SetPosition(position); }
void Rigidbody::MoveRotation(const Quaternion& rotation) { GetTransform().SetRotation(rotation); }

// Builds both sums from scratch instead of adding a difference, so it can be called again at any
// time without counting a force twice. Two active components with forces (0, 10, 0) and (5, 0, 0)
// give (5, 10, 0); disabling the second gives (0, 10, 0).
void Rigidbody::RefreshConstantForce() {
    PhysicsWorld* world = JoinedWorld();
    if (!world) return;
    Vector3 total{0, 0, 0};
    Vector3 relative{0, 0, 0};
    for (ConstantForce* force : Owner()->GetComponents<ConstantForce>()) {
        if (!force->IsActiveAndEnabled()) continue;
        total += force->Force();
        relative += force->RelativeForce();
    }
    // Written even when the sums are zero: the world repeats a constant force at every step until
    // it is changed, so skipping zero would leave the last one acting.
    world->SetConstantForce(id_, total);
    world->SetConstantRelativeForce(id_, relative);
}

void Rigidbody::OnEnable() {
    if (PhysicsSystem* system = PhysicsSystem::Current()) system->Join(*this);
}

void Rigidbody::OnDisable() {
    // Cleared even if no system is current, so that a value stored before joining cannot come back
    // the next time the body is enabled.
    velocity_ = {0, 0, 0};
    angularVelocity_ = {0, 0, 0};
    if (PhysicsSystem* system = PhysicsSystem::Current()) system->Leave(*this);
}

void Rigidbody::OnDestroy() {
    // Without an id there is no world body to give up.
    if (id_ == BodyId::None) return;
    if (PhysicsSystem* system = PhysicsSystem::Current()) system->Leave(*this);
}

}  // namespace engine

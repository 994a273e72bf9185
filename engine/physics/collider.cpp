/*
 * Connects a collider component to the physics world and computes its world bounds. Enabling joins
 * through the current PhysicsSystem, and disabling or destroying leaves it; in between, the
 * setters store the value here and pass it on through JoinedWorld. Outside the world a change
 * stays in the fields alone. GetBounds reads just the node and the fields, so it needs no world.
 */
#include "engine/physics/collider.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

Vector3 Absolute(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

}  // namespace

// Null has two causes, no id or no current PhysicsSystem, and the callers treat both as nothing to
// update.
PhysicsWorld* Collider::JoinedWorld() const {
    if (id_ == ColliderId::None) return nullptr;
    PhysicsSystem* system = PhysicsSystem::Current();
    return system ? &system->Simulation() : nullptr;
}

void Collider::SetTrigger(bool isTrigger) {
    if (isTrigger_ == isTrigger) return;
    isTrigger_ = isTrigger;
    if (PhysicsWorld* world = JoinedWorld()) world->SetColliderTrigger(id_, isTrigger);
}

void Collider::SetCenter(const Vector3& center) {
    center_ = center;
    if (PhysicsWorld* world = JoinedWorld()) world->SetColliderCenter(id_, center);
}

void Collider::ShapeChanged() {
    if (PhysicsWorld* world = JoinedWorld()) world->SetColliderShape(id_, MakeShape());
}

Rigidbody* Collider::AttachedRigidbody() const {
    if (id_ == ColliderId::None) return nullptr;
    PhysicsSystem* system = PhysicsSystem::Current();
    return system ? system->FindRigidbody(system->Simulation().ColliderBody(id_)) : nullptr;
}

int Collider::Layer() const { return Owner()->Layer(); }

const std::string& Collider::Tag() const { return Owner()->Tag(); }

bool Collider::CompareTag(std::string_view tag) const { return Owner()->CompareTag(tag); }

Bounds Collider::GetBounds() const {
    const Transform& node = GetTransform();
    const Vector3 scale = node.LossyScale();
    const Bounds shape = ShapeBounds(scale);
    // The scale also multiplies the offset, sign included, so a negative scale mirrors the centre.
    const Vector3 local{scale.x * center_.x + shape.center.x, scale.y * center_.y + shape.center.y,
                        scale.z * center_.z + shape.center.z};
    const Quaternion rotation = node.Rotation();
    // The box's extents along its own axes, turned: each world axis takes the absolute projections.
    const Vector3 x = Absolute(rotation * Vector3(shape.extents.x, 0, 0));
    const Vector3 y = Absolute(rotation * Vector3(0, shape.extents.y, 0));
    const Vector3 z = Absolute(rotation * Vector3(0, 0, shape.extents.z));
    Bounds bounds;
    bounds.center = node.Position() + rotation * local;
    // Example: extents (2, 1, 1) turned 90 degrees about Z project to (0, 2, 0), (1, 0, 0) and (0,
    // 0, 1), which sum to (1, 2, 1).
    bounds.extents = x + y + z;
    return bounds;
}

void Collider::OnEnable() {
    if (PhysicsSystem* system = PhysicsSystem::Current()) system->Join(*this);
}

void Collider::OnDisable() {
    if (PhysicsSystem* system = PhysicsSystem::Current()) system->Leave(*this);
}

void Collider::OnDestroy() {
    if (id_ == ColliderId::None) return;
    if (PhysicsSystem* system = PhysicsSystem::Current()) system->Leave(*this);
}

}  // namespace engine

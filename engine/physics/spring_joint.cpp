/*
 * Holds a spring joint's settings and chooses between two ways of applying a change. Spring,
 * damper and distances go straight to the existing world joint through PushLimits(); a new body,
 * anchor or anchor mode marks the joint stale through Rebuild() and notifies the system.
 */
#include "engine/physics/spring_joint.h"

#include "engine/physics/physics_system.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

void SpringJoint::SetConnectedBody(Ref<Rigidbody> body) {
    connectedBody_ = body;
    Rebuild();
}

void SpringJoint::SetAnchor(const Vector3& anchor) {
    anchor_ = anchor;
    Rebuild();
}

Vector3 SpringJoint::ConnectedAnchor() const {
    // A worked-out anchor exists only in the world's joint; until that is built, the stored value
    // is returned.
    if (autoConfigure_ && id_ != SpringJointId::None) {
        if (PhysicsSystem* system = PhysicsSystem::Current()) {
            if (auto built = system->Simulation().GetSpringJoint(id_)) return built->connectedAnchor;
        }
    }
    return connectedAnchor_;
}

void SpringJoint::SetConnectedAnchor(const Vector3& connectedAnchor) {
    connectedAnchor_ = connectedAnchor;
    Rebuild();
}

void SpringJoint::SetAutoConfigureConnectedAnchor(bool autoConfigure) {
    if (autoConfigure_ == autoConfigure) return;
    // Turning it off keeps the worked-out anchor, so the joint goes on pulling to the same point.
    if (!autoConfigure) connectedAnchor_ = ConnectedAnchor();
    // Must follow the read above, because ConnectedAnchor() asks the world only while this flag is
    // still true.
    autoConfigure_ = autoConfigure;
    Rebuild();
}

void SpringJoint::SetSpring(float spring) {
    spring_ = spring;
    PushLimits();
}

void SpringJoint::SetDamper(float damper) {
    damper_ = damper;
    PushLimits();
}

void SpringJoint::SetMinDistance(float distance) {
    minDistance_ = distance;
    PushLimits();
}

void SpringJoint::SetMaxDistance(float distance) {
    maxDistance_ = distance;
    PushLimits();
}

bool SpringJoint::InWorld() const {
    PhysicsSystem* system = PhysicsSystem::Current();
    return id_ != SpringJointId::None && system && system->Simulation().HasSpringJoint(id_);
}

void SpringJoint::PushLimits() {
    // Also guards the Current() dereference below. Out of the world, the members alone keep the
    // values.
    if (!InWorld()) return;
    PhysicsWorld& world = PhysicsSystem::Current()->Simulation();
    world.SetSpringJointSpring(id_, spring_, damper_);
    world.SetSpringJointDistances(id_, minDistance_, maxDistance_);
}

void SpringJoint::Rebuild() {
    // Set even when no system is current, so the change stays recorded.
    stale_ = true;
    if (PhysicsSystem* system = PhysicsSystem::Current()) system->JointChanged();
}

void SpringJoint::OnEnable() {
    if (PhysicsSystem* system = PhysicsSystem::Current()) system->Join(*this);
}

void SpringJoint::OnDisable() {
    if (PhysicsSystem* system = PhysicsSystem::Current()) system->Leave(*this);
}

}  // namespace engine

/*
 * Stores the two force vectors and, when either is set or the component is enabled or disabled,
 * tells the Rigidbody beside it to refresh.
 */
#include "engine/physics/constant_force.h"

#include "engine/physics/rigidbody.h"

namespace engine {

void ConstantForce::SetForce(const Vector3& force) {
    force_ = force;
    Refresh();
}

void ConstantForce::SetRelativeForce(const Vector3& force) {
    relativeForce_ = force;
    Refresh();
}

void ConstantForce::OnEnable() { Refresh(); }

void ConstantForce::OnDisable() { Refresh(); }

void ConstantForce::Refresh() {
    if (Rigidbody* body = GetComponent<Rigidbody>()) body->RefreshConstantForce();
}

}  // namespace engine

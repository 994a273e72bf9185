/*
 * Sets the force once at start, so later changes to either field have no effect.
 */
#include "periphery/library/gravity_modifier.h"

#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/physics/constant_force.h"
#include "engine/physics/physics.h"

namespace studio {

void GravityModifier::OnStart() {
    // Replaces any configured factor: a gravity of -9.81 along y gives 9.81.
    if (isFloating) gravityFactor = -engine::Physics::Gravity().y;
    engine::ConstantForce* force = GetComponent<engine::ConstantForce>();
    if (!force) {
        engine::Log::Error("GravityModifier: " + Owner()->Name() + " has no ConstantForce; its gravity is unchanged.");
        return;
    }
    force->SetRelativeForce({0, gravityFactor, 0});
}

}  // namespace studio

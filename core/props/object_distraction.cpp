/*
 * Turns one hit into an impulse on each remaining piece and a delayed removal of the whole object.
 */
#include "core/props/object_distraction.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"

namespace gameplay {

void ObjectDistraction::Fract(const engine::Transform& hitDirection, float forwardForce, float sideForce) {
    const engine::Vector3 away = (GetTransform().Position() - hitDirection.Position()).Normalized();
    const engine::Vector3 right = GetTransform().Right();
    for (const auto& fraction : fractions) {
        // Drawn anew for each piece: with sideForce 4, r = -0.5 pushes it 2 to the left, r = 1
        // pushes it 4 to the right.
        const float r = engine::Random::Default().Range(-1.0f, 1.0f);
        if (engine::Rigidbody* piece = fraction.Get()) piece->AddImpulse(away * forwardForce + right * r * sideForce);
    }
    Invoke([this] { engine::SceneObject::Destroy(Owner()); }, destroyDelay, "Destroy");
}

}  // namespace gameplay

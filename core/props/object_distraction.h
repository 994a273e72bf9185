#pragma once
// The broken box: its pieces burst away from what hit it, and the whole is removed destroyDelay later.
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/vector3.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace gameplay {

class ObjectDistraction : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ObjectDistraction";
    static constexpr float destroyDelay = 30.0f;

    std::vector<engine::Ref<engine::Rigidbody>> fractions;
    float force = 0;
    float lateralForce = 0;
    engine::Vector3 direction{0, 0, 0};

    // Each piece gets an impulse away from `hitDirection` (forwardForce) plus a random share of lateralForce
    // along the broken box's right axis.
    void Fract(const engine::Transform& hitDirection, float forwardForce, float lateralForce);
};

}  // namespace gameplay

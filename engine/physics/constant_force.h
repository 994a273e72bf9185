#pragma once
// A world-space force, and a force in the body's own frame, pushed on the Rigidbody of the same object in every
// physics step while this component is enabled on an active object. Several of them on one object add up.
// Without a Rigidbody it does nothing.
#include <string_view>

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace engine {

class ConstantForce final : public Component {
public:
    static constexpr std::string_view kTypeName = "ConstantForce";

    Vector3 Force() const { return force_; }
    void SetForce(const Vector3& force);
    // Turns with the body: applied along the body's axes as they are at each step.
    Vector3 RelativeForce() const { return relativeForce_; }
    void SetRelativeForce(const Vector3& force);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    Vector3 force_{0, 0, 0};
    Vector3 relativeForce_{0, 0, 0};
};

}  // namespace engine

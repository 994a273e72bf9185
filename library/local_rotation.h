#pragma once
// Turns a node's local rotation from its rotation when the action was built (taken through its Euler-angle
// form) to `endValue`, by normalised linear interpolation.
#include <functional>

#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "library/one_leg_tween.h"

namespace studio {

class LocalRotation : public OneLegTween {
public:
    engine::Quaternion startValue;
    engine::Ref<engine::SceneObject> target;
    // The given end E, or E * startValue with `isAdd` (E applied in the parent's frame after the start).
    engine::Quaternion endValue;

    LocalRotation(engine::Transform& _target, engine::Quaternion _endValue, float _duration, float _delay,
                  EaseMethod _easingMethod = {}, std::function<void()> _onComplete = {}, bool isAdd = false);

    engine::Routine Execute() override { return Run(std::make_unique<LocalRotation>(*this)); }

protected:
    bool Write(float e) override;
    bool WriteEnd() override;
};

}  // namespace studio

#pragma once
// Turns a node's local rotation in the interface plane: from its local rotation when the action was built to
// the rotation of `_endValue` degrees about z (applied after the start with `isAdd`).
#include <functional>

#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "library/one_leg_tween.h"

namespace studio {

class RotationUI : public OneLegTween {
public:
    engine::Quaternion startValue;
    engine::Ref<engine::SceneObject> target;
    engine::Quaternion endValue;

    RotationUI(engine::Transform& _target, float _endValue, float _duration, float _delay,
               EaseMethod _easingMethod = {}, std::function<void()> _onComplete = {}, bool isAdd = false);

    engine::Routine Execute() override { return Run(std::make_unique<RotationUI>(*this)); }

protected:
    bool Write(float e) override;
    bool WriteEnd() override;
};

}  // namespace studio

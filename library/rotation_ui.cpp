/*
 * Eases a node's local rotation from its value at construction to an angle about z, with both
 * writes returning false when the target has no node.
 */
#include "library/rotation_ui.h"

namespace studio {

// Without isAdd the identity factor leaves the plain z angle; with it, a start of 30 degrees about
// z and an _endValue of 45 end at 75.
RotationUI::RotationUI(engine::Transform& _target, float _endValue, float _duration, float _delay,
                       EaseMethod _easingMethod, std::function<void()> _onComplete, bool isAdd)
    : OneLegTween(_duration, _delay, std::move(_easingMethod), std::move(_onComplete)),
      startValue(_target.LocalRotation()),
      target(&_target.Owner()),
      endValue(engine::Quaternion::Euler(0, 0, _endValue) * (isAdd ? startValue : engine::Quaternion::Identity())) {}

bool RotationUI::Write(float e) {
    engine::Transform* node = NodeOf(target);
    if (!node) return false;
    node->SetLocalRotation(engine::Quaternion::Lerp(startValue, endValue, e));
    return true;
}

bool RotationUI::WriteEnd() {
    engine::Transform* node = NodeOf(target);
    if (!node) return false;
    node->SetLocalRotation(endValue);
    return true;
}

}  // namespace studio

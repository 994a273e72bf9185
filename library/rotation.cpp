/*
 * Eases a node's world rotation from its value at construction to a fixed end; either write
 * returns false, changing nothing, once the target has no node.
 */
#include "library/rotation.h"

namespace studio {

// With isAdd, 30 degrees about y plus an _endValue of 60 about y ends at 90.
Rotation::Rotation(engine::Transform& _target, engine::Quaternion _endValue, float _duration, float _delay,
                   EaseMethod _easingMethod, std::function<void()> _onComplete, bool isAdd)
    : OneLegTween(_duration, _delay, std::move(_easingMethod), std::move(_onComplete)),
      startValue(engine::Quaternion::Euler(_target.EulerAngles())),
      target(&_target.Owner()),
      endValue(isAdd ? _endValue * startValue : _endValue) {}

bool Rotation::Write(float e) {
    engine::Transform* node = NodeOf(target);
    if (!node) return false;
    node->SetRotation(engine::Quaternion::Lerp(startValue, endValue, e));
    return true;
}

bool Rotation::WriteEnd() {
    engine::Transform* node = NodeOf(target);
    if (!node) return false;
    node->SetRotation(endValue);
    return true;
}

}  // namespace studio

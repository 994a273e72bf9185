/*
 * Tweens a node's local rotation between two quaternions fixed at construction, so changes made to
 * the node by other code meanwhile are overwritten by the next step.
 */
#include "library/local_rotation.h"

namespace studio {

// The isAdd product reads startValue, so that member must stay declared before endValue. Its order
// matters too, as quaternion products do not commute.
LocalRotation::LocalRotation(engine::Transform& _target, engine::Quaternion _endValue, float _duration, float _delay,
                             EaseMethod _easingMethod, std::function<void()> _onComplete, bool isAdd)
    : OneLegTween(_duration, _delay, std::move(_easingMethod), std::move(_onComplete)),
      startValue(engine::Quaternion::Euler(_target.LocalEulerAngles())),
      target(&_target.Owner()),
      endValue(isAdd ? _endValue * startValue : _endValue) {}

bool LocalRotation::Write(float e) {
    engine::Transform* node = NodeOf(target);
    if (!node) return false;
    node->SetLocalRotation(engine::Quaternion::Lerp(startValue, endValue, e));
    return true;
}

bool LocalRotation::WriteEnd() {
    engine::Transform* node = NodeOf(target);
    // With the node gone, false makes the step skip the completion callback.
    if (!node) return false;
    node->SetLocalRotation(endValue);
    return true;
}

}  // namespace studio

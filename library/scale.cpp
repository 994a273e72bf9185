/*
 * Moves a node's local scale in a straight line from its value at construction to endValue, or
 * returns false when the target has no node.
 */
#include "library/scale.h"

namespace studio {

Scale::Scale(engine::Transform& _target, engine::Vector3 _endValue, float _duration, float _delay,
             EaseMethod _easingMethod, std::function<void()> _onComplete)
    : OneLegTween(_duration, _delay, std::move(_easingMethod), std::move(_onComplete)),
      startValue(_target.LocalScale()),
      target(&_target.Owner()),
      endValue(_endValue) {}

bool Scale::Write(float e) {
    engine::Transform* node = NodeOf(target);
    if (!node) return false;
    // From scale 1 to 3, an e of 0.25 gives 1.5; an e above 1 passes endValue.
    node->SetLocalScale(startValue + (endValue - startValue) * e);
    return true;
}

bool Scale::WriteEnd() {
    engine::Transform* node = NodeOf(target);
    if (!node) return false;
    node->SetLocalScale(endValue);
    return true;
}

}  // namespace studio

/*
 * Tweens a node's local position along a straight line or a curve. The constructor fixes both
 * ends, and each step then computes the position from them and the eased progress, not from where
 * the node currently is.
 */
#include "library/local_position.h"

#include <algorithm>

namespace studio {

// startValue has to stay declared before endValue in the class, because the isAdd sum reads it
// during initialisation.
LocalPosition::LocalPosition(engine::Transform& _target, engine::Vector3 _endValue, float _duration, float _delay,
                             std::optional<BezierCurve> _bezierCurve, EaseMethod _easingMethod,
                             std::function<void()> _onComplete, bool isAdd)
    : OneLegTween(_duration, _delay, std::move(_easingMethod), std::move(_onComplete)),
      startValue(_target.LocalPosition()),
      target(&_target.Owner()),
      endValue(isAdd ? _endValue + startValue : _endValue),
      bezierCurve(_bezierCurve) {}

float LocalPosition::Clamp(float eased) const {
    // On a curve an eased 1.2 becomes 1 while -0.1 stays -0.1; on a straight line -0.1 becomes 0.
    return bezierCurve ? std::min(eased, 1.0f) : OneLegTween::Clamp(eased);
}

bool LocalPosition::Write(float e) {
    engine::Transform* node = NodeOf(target);
    if (!node) return false;
    // p0 and p1 are offsets from the start, not positions: start (2, 0, 0) with p0 (0, 1, 0) gives
    // the control point (2, 1, 0).
    if (bezierCurve)
        node->SetLocalPosition(BezierCurve::QuadraticBezierCurves(startValue, startValue + bezierCurve->p0(),
                                                                  startValue + bezierCurve->p1(), endValue, e));
    else
        node->SetLocalPosition(startValue + (endValue - startValue) * e);
    return true;
}

bool LocalPosition::WriteEnd() {
    engine::Transform* node = NodeOf(target);
    if (!node) return false;
    node->SetLocalPosition(endValue);
    return true;
}

}  // namespace studio

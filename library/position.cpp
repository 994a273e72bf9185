/*
 * Tweens a node's position along a straight line or a curve, with both ends fixed at construction
 * and the node looked up again at every write.
 */
#include "library/position.h"

namespace studio {

// endValue may add startValue, so startValue must stay declared first in the class.
Position::Position(engine::Transform& _target, engine::Vector3 _endValue, float _duration, float _delay,
                   std::optional<BezierCurve> _bezierCurve, EaseMethod _easingMethod,
                   std::function<void()> _onComplete, bool isAdd)
    : OneLegTween(_duration, _delay, std::move(_easingMethod), std::move(_onComplete)),
      startValue(_target.Position()),
      target(&_target.Owner()),
      endValue(isAdd ? _endValue + startValue : _endValue),
      bezierCurve(_bezierCurve) {}

// On a curve the eased value passes unclamped, so an easing that reaches 1.1 carries the node
// beyond the end until WriteEnd places it exactly.
float Position::Clamp(float eased) const { return bezierCurve ? eased : OneLegTween::Clamp(eased); }

bool Position::Write(float e) {
    engine::Transform* node = NodeOf(target);
    if (!node) return false;
    // Both control points are offsets added to the start, so the same curve keeps its shape near
    // the start wherever the node begins.
    if (bezierCurve)
        node->SetPosition(BezierCurve::QuadraticBezierCurves(startValue, startValue + bezierCurve->p0(),
                                                             startValue + bezierCurve->p1(), endValue, e));
    else
        node->SetPosition(startValue + (endValue - startValue) * e);
    return true;
}

bool Position::WriteEnd() {
    engine::Transform* node = NodeOf(target);
    if (!node) return false;
    node->SetPosition(endValue);
    return true;
}

}  // namespace studio

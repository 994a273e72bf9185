/*
 * Tweens the anchored position of an interface element in a straight line between two ends fixed
 * at construction.
 */
#include "library/position_ui.h"

namespace studio {

// With isAdd, start (10, 0) and given end (5, 0) make the end (15, 0); this needs startValue
// declared before endValue.
PositionUI::PositionUI(engine::RectTransform& _target, engine::Vector2 _endValue, float _duration, float _delay,
                       EaseMethod _easingMethod, std::function<void()> _onComplete, bool isAdd)
    : OneLegTween(_duration, _delay, std::move(_easingMethod), std::move(_onComplete)),
      startValue(_target.AnchoredPosition()),
      target(&_target),
      endValue(isAdd ? _endValue + startValue : _endValue) {}

bool PositionUI::Write(float e) {
    engine::RectTransform* rect = target.Get();
    // A missing element ends the tween here, and no completion callback runs.
    if (!rect) return false;
    rect->SetAnchoredPosition(startValue + (endValue - startValue) * e);
    return true;
}

bool PositionUI::WriteEnd() {
    engine::RectTransform* rect = target.Get();
    if (!rect) return false;
    rect->SetAnchoredPosition(endValue);
    return true;
}

}  // namespace studio

/*
 * Turns eased progress into a number for a callback.
 */
#include "library/interpolation.h"

namespace studio {

Interpolation::Interpolation(float _startValue, float _endValue, float _duration, float _delay,
                             std::function<void(float)> _callback, EaseMethod _easingMethod,
                             std::function<void()> _onComplete)
    : OneLegTween(_duration, _delay, std::move(_easingMethod), std::move(_onComplete)),
      startValue(_startValue),
      callback(std::move(_callback)),
      endValue(_endValue) {}

// An empty callback is skipped and the result is still true, so the tween runs on to its
// completion; from 10 to 20, e = 0.25 reports 12.5.
bool Interpolation::Write(float e) {
    if (callback) callback(startValue + (endValue - startValue) * e);
    return true;
}

}  // namespace studio

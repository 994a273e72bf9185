/*
 * Runs a shake as a small state machine: swing_ counts finished swings, progress_ is how far the
 * current leg has got, and swingStart_ and endValue are its two ends. A Step that finds the node
 * writes its rotation once, then waits for the next call. After the last swing the same progress_
 * drives the return to startValue, and the call after that writes the start and runs the
 * completion.
 */
#include "library/shaking.h"

#include <algorithm>

namespace studio {

Shaking::Shaking(engine::Transform& _target, engine::Vector3 _axes, engine::Vector3 _intensity, int _nbrShaking,
                 float _duration, float _delay, EaseMethod _easingMethod, std::function<void()> _onComplete)
    : Shaking(_target, engine::Quaternion::Euler(engine::Vector3::Scale(_axes, _intensity)), _nbrShaking, _duration,
              _delay, std::move(_easingMethod), std::move(_onComplete)) {}

Shaking::Shaking(engine::Transform& _target, engine::Quaternion _move1Shake, int _nbrShaking, float _duration,
                 float _delay, EaseMethod _easingMethod, std::function<void()> _onComplete)
    : TweenAction(_delay, std::move(_easingMethod), std::move(_onComplete)),
      startValue(_target.LocalRotation()),
      target(&_target.Owner()),
      endValue(startValue * _move1Shake),
      move1Shake(_move1Shake),
      nbrShaking(_nbrShaking),
      duration(_duration),
      swingStart_(startValue) {}

bool Shaking::Step(float deltaTime) {
    engine::Transform* node = NodeOf(target);
    if (!node) return false;
    const int swings = std::max(nbrShaking, 1);
    // With 4 swings in 2 seconds a swing takes 0.5: 0.25 out, three swings of 0.5, then 0.25 back.
    // The floor of 1 on swings prevents a division by zero.
    const float swingTime = duration / static_cast<float>(swings);
    while (swing_ < swings) {
        if (progress_ < 1) {
            progress_ = Advance(progress_, deltaTime, swing_ == 0 ? swingTime / 2 : swingTime);
            // The cap stops an ease that rises above 1 from carrying the node past endValue.
            const float e = std::min(Ease(progress_), 1.0f);
            node->SetLocalRotation(engine::Quaternion::Lerp(swingStart_, endValue, e));
            return true;
        }
        // This swing is over: the next one (or the return) starts from here in the same step.
        swingStart_ = node->LocalRotation();
        // swing_ still numbers the finished swing here: after swing 0, which went out by
        // move1Shake, the next end is the inverse side.
        endValue = swing_ % 2 == 0 ? startValue * move1Shake.Inverse() : startValue * move1Shake;
        progress_ = 0;
        ++swing_;
    }
    if (progress_ < 1) {
        endValue = startValue;
        progress_ = std::min(Advance(progress_, deltaTime, swingTime / 2), 1.0f);
        node->SetLocalRotation(engine::Quaternion::Lerp(swingStart_, startValue, progress_));
        return true;
    }
    node->SetLocalRotation(startValue);
    RunCompletion();
    return false;
}

}  // namespace studio

#pragma once
// A tween from one start to one end over `duration`: progress t grows by the frame's delta / duration; while
// t is below 1 each step writes the value for the clamped, eased t (the last of these writes the value for
// t = 1 or beyond); the next step writes the exact end and completes. So a 0.05 s tween at 50 frames per
// second writes at t = 0.4 (inside the start call), 0.8 and 1.2, and lands on the end one frame later.
#include <algorithm>
#include <functional>

#include "library/tween_action.h"

namespace studio {

class OneLegTween : public TweenAction {
public:
    float duration = 0;

    bool Step(float deltaTime) final;

protected:
    OneLegTween(float _duration, float _delay, EaseMethod ease, std::function<void()> onComplete)
        : TweenAction(_delay, std::move(ease), std::move(onComplete)), duration(_duration) {}

    // The eased progress as the action uses it; most keep it within [0, 1].
    virtual float Clamp(float eased) const { return std::clamp(eased, 0.0f, 1.0f); }
    // Write the value for eased progress `e`, or the exact end; false when the target is gone.
    virtual bool Write(float e) = 0;
    virtual bool WriteEnd() = 0;

private:
    float progress_ = 0;
};

}  // namespace studio

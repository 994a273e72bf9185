#pragma once
// Reports a number moving from `startValue` to `endValue` through `callback`, one value per step; the last
// regular step reports `endValue` itself (eased progress clamped to 1), and the step after it only runs the
// completion.
#include <functional>

#include "library/one_leg_tween.h"

namespace studio {

class Interpolation : public OneLegTween {
public:
    float startValue = 0;
    std::function<void(float)> callback;
    float endValue = 0;

    Interpolation(float _startValue, float _endValue, float _duration, float _delay,
                  std::function<void(float)> _callback, EaseMethod _easingMethod = {},
                  std::function<void()> _onComplete = {});

    engine::Routine Execute() override { return Run(std::make_unique<Interpolation>(*this)); }

protected:
    bool Write(float e) override;
    bool WriteEnd() override { return true; }
};

}  // namespace studio

/*
 * Declares a tween whose starting fill is given by the caller instead of being read from the
 * image.
 */
#pragma once
// Runs an interface image's fill amount from `startValue` to `endValue`.
#include <functional>

#include "engine/ui/image.h"
#include "library/one_leg_tween.h"

namespace studio {

class FillImageUI : public OneLegTween {
public:
    float startValue = 0;
    engine::Ref<engine::Image> target;
    float endValue = 0;

    FillImageUI(engine::Image& _target, float _startValue, float _endValue, float _duration, float _delay,
                EaseMethod _easingMethod = {}, std::function<void()> _onComplete = {});

    // Run receives a copy made at this moment, so later changes to this object's fields do not
    // reach that copy.
    engine::Routine Execute() override { return Run(std::make_unique<FillImageUI>(*this)); }

protected:
    bool Write(float e) override;
    bool WriteEnd() override;
};

}  // namespace studio

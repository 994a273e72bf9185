/*
 * Interpolates an image's fill amount and reports false once the image is gone.
 */
#include "library/fill_image_ui.h"

namespace studio {

FillImageUI::FillImageUI(engine::Image& _target, float _startValue, float _endValue, float _duration, float _delay,
                         EaseMethod _easingMethod, std::function<void()> _onComplete)
    : OneLegTween(_duration, _delay, std::move(_easingMethod), std::move(_onComplete)),
      startValue(_startValue),
      target(&_target),
      endValue(_endValue) {}

bool FillImageUI::Write(float e) {
    engine::Image* image = target.Get();
    if (!image) return false;
    // Not clamped here: from 0.2 to 0.8, e = 0.5 gives 0.5, while an overshooting e = 1.1 gives
    // 0.86.
    image->SetFillAmount(startValue + (endValue - startValue) * e);
    return true;
}

bool FillImageUI::WriteEnd() {
    engine::Image* image = target.Get();
    if (!image) return false;
    image->SetFillAmount(endValue);
    return true;
}

}  // namespace studio

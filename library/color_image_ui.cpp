/*
 * Blends a colour and writes it to whichever kind of target the action was built for. Each
 * constructor fills one of the three references and reads the starting colour there and then, so
 * later colour changes on the target do not move the start. Write and WriteEnd both go through
 * WriteColor, whose false result means that no target is left.
 */
#include "library/color_image_ui.h"

namespace studio {

ColorImageUI::ColorImageUI(engine::Image& _target, engine::Color _endValue, float _duration, float _delay,
                           EaseMethod _easingMethod, std::function<void()> _onComplete)
    : OneLegTween(_duration, _delay, std::move(_easingMethod), std::move(_onComplete)),
      startValue(_target.GetColor()),
      target(&_target),
      endValue(_endValue) {}

ColorImageUI::ColorImageUI(engine::SpriteRenderer& _target, engine::Color _endValue, float _duration, float _delay,
                           EaseMethod _easingMethod, std::function<void()> _onComplete)
    : OneLegTween(_duration, _delay, std::move(_easingMethod), std::move(_onComplete)),
      startValue(_target.GetColor()),
      target2(&_target),
      endValue(_endValue) {}

ColorImageUI::ColorImageUI(engine::Text& _target, engine::Color _endValue, float _duration, float _delay,
                           EaseMethod _easingMethod, std::function<void()> _onComplete)
    : OneLegTween(_duration, _delay, std::move(_easingMethod), std::move(_onComplete)),
      startValue(_target.GetColor()),
      target3(&_target),
      endValue(_endValue) {}

bool ColorImageUI::WriteColor(const engine::Color& color) {
    if (engine::Image* image = target.Get()) {
        image->SetColor(color);
    } else if (engine::SpriteRenderer* sprite = target2.Get()) {
        sprite->SetColor(color);
    } else if (engine::Text* text = target3.Get()) {
        text->SetColor(color);
    } else {
        return false;
    }
    return true;
}

// Unclamped, so an easing that overshoots carries the colour past `endValue` for a while.
bool ColorImageUI::Write(float e) { return WriteColor(engine::Color::LerpUnclamped(startValue, endValue, e)); }

// Writes `endValue` itself, so the final colour does not depend on rounding or on the easing's
// last value.
bool ColorImageUI::WriteEnd() { return WriteColor(endValue); }

}  // namespace studio

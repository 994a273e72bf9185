#pragma once
// Fades the colour of an interface image, a sprite renderer or an interface text from its colour when the
// action was built to `endValue`. Each step writes the first of its targets that still exists, in that order;
// with none left the tween ends without completion.
#include <functional>

#include "engine/math/color.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "library/one_leg_tween.h"

namespace studio {

class ColorImageUI : public OneLegTween {
public:
    engine::Color startValue;
    engine::Ref<engine::Image> target;
    engine::Ref<engine::SpriteRenderer> target2;
    engine::Ref<engine::Text> target3;
    engine::Color endValue;

    ColorImageUI(engine::Image& _target, engine::Color _endValue, float _duration, float _delay,
                 EaseMethod _easingMethod = {}, std::function<void()> _onComplete = {});
    ColorImageUI(engine::SpriteRenderer& _target, engine::Color _endValue, float _duration, float _delay,
                 EaseMethod _easingMethod = {}, std::function<void()> _onComplete = {});
    ColorImageUI(engine::Text& _target, engine::Color _endValue, float _duration, float _delay,
                 EaseMethod _easingMethod = {}, std::function<void()> _onComplete = {});

    engine::Routine Execute() override { return Run(std::make_unique<ColorImageUI>(*this)); }

protected:
    bool Write(float e) override;
    bool WriteEnd() override;

private:
    bool WriteColor(const engine::Color& color);
};

}  // namespace studio

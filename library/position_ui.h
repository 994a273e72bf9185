#pragma once
// Moves an interface element's anchored position from its value when the action was built to `endValue`.
#include <functional>

#include "engine/math/vector2.h"
#include "engine/ui/rect_transform.h"
#include "library/one_leg_tween.h"

namespace studio {

class PositionUI : public OneLegTween {
public:
    engine::Vector2 startValue;
    engine::Ref<engine::RectTransform> target;
    // With `isAdd`, the given end plus the start.
    engine::Vector2 endValue;

    PositionUI(engine::RectTransform& _target, engine::Vector2 _endValue, float _duration, float _delay,
               EaseMethod _easingMethod = {}, std::function<void()> _onComplete = {}, bool isAdd = false);

    engine::Routine Execute() override { return Run(std::make_unique<PositionUI>(*this)); }

protected:
    bool Write(float e) override;
    bool WriteEnd() override;
};

}  // namespace studio

#pragma once
// Moves a node's local position from where it was when the action was built to `endValue`, optionally
// along a cubic path. On a path the eased progress is capped at 1 but may go below 0.
#include <functional>
#include <optional>

#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "library/bezier_curve.h"
#include "library/one_leg_tween.h"

namespace studio {

class LocalPosition : public OneLegTween {
public:
    engine::Vector3 startValue;
    engine::Ref<engine::SceneObject> target;
    // With `isAdd`, the given end plus the start.
    engine::Vector3 endValue;
    std::optional<BezierCurve> bezierCurve;

    LocalPosition(engine::Transform& _target, engine::Vector3 _endValue, float _duration, float _delay,
                  std::optional<BezierCurve> _bezierCurve = std::nullopt, EaseMethod _easingMethod = {},
                  std::function<void()> _onComplete = {}, bool isAdd = false);

    engine::Routine Execute() override { return Run(std::make_unique<LocalPosition>(*this)); }

protected:
    float Clamp(float eased) const override;
    bool Write(float e) override;
    bool WriteEnd() override;
};

}  // namespace studio

#pragma once
// Scales a node's local scale from its scale when the action was built to `endValue`.
#include <functional>

#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "library/one_leg_tween.h"

namespace studio {

class Scale : public OneLegTween {
public:
    engine::Vector3 startValue;
    engine::Ref<engine::SceneObject> target;
    engine::Vector3 endValue;

    Scale(engine::Transform& _target, engine::Vector3 _endValue, float _duration, float _delay,
          EaseMethod _easingMethod = {}, std::function<void()> _onComplete = {});

    engine::Routine Execute() override { return Run(std::make_unique<Scale>(*this)); }

protected:
    bool Write(float e) override;
    bool WriteEnd() override;
};

}  // namespace studio

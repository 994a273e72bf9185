#pragma once
// A shake in the interface plane: each swing turns the node's local rotation by `intensity` degrees about z.
#include <functional>

#include "library/shaking.h"

namespace studio {

class ShakingUI : public Shaking {
public:
    ShakingUI(engine::Transform& _target, float _intensity, int _nbrShaking, float _duration, float _delay,
              EaseMethod _easingMethod = {}, std::function<void()> _onComplete = {})
        : Shaking(_target, engine::Quaternion::Euler(0, 0, _intensity), _nbrShaking, _duration, _delay,
                  std::move(_easingMethod), std::move(_onComplete)) {}

    engine::Routine Execute() override { return Run(std::make_unique<ShakingUI>(*this)); }
};

}  // namespace studio

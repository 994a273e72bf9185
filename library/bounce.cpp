/*
 * Plays a two-leg scale tween on a node. Execute starts a copy of the action, and Step then moves
 * that copy through leg 1, the switch and leg 2, using progress_ and secondLeg_ as its only
 * position.
 */
#include "library/bounce.h"

#include <algorithm>

namespace studio {

Bounce::Bounce(engine::Transform& _target, engine::Vector3 _value1, engine::Vector3 _value2, float _duration1,
               float _duration2, float _delay, EaseMethod _easingMethod, std::function<void()> _onComplete,
               bool isFrom0)
    : TweenAction(_delay, std::move(_easingMethod), std::move(_onComplete)),
      startValue(isFrom0 ? engine::Vector3::Zero() : _target.LocalScale()),
      target(&_target.Owner()),
      value1(_value1),
      value2(_value2),
      duration1(_duration1),
      duration2(_duration2) {}

engine::Routine Bounce::Execute() {
    auto running = std::make_unique<Bounce>(*this);
    // The claim sits on the running copy, so it is dropped with that copy and not with the action
    // it was made from.
    if (engine::SceneObject* node = target.Get()) running->restClaim_ = BounceRestScales::Take(*node, value2);
    return Run(std::move(running));
}

bool Bounce::Step(float deltaTime) {
    engine::Transform* node = NodeOf(target);
    // A destroyed node ends the tween without running the completion.
    if (!node) return false;
    if (!secondLeg_) {
        if (progress_ < 1) {
            progress_ = Advance(progress_, deltaTime, duration1);
            // Clamping keeps an overshooting ease from carrying the scale past the end of the leg.
            const float e = std::clamp(Ease(progress_), 0.0f, 1.0f);
            node->SetLocalScale(startValue + (value1 - startValue) * e);
            return true;
        }
        // Reached on the call after progress_ hit 1. With value1 at 1.2 and value2 at 1, it writes
        // 1.2 and then falls through to step from 1.2 towards 1.
        node->SetLocalScale(value1);
        progress_ = 0;
        secondLeg_ = true;
    }
    if (progress_ < 1) {
        progress_ = Advance(progress_, deltaTime, duration2);
        const float e = std::clamp(Ease(progress_), 0.0f, 1.0f);
        node->SetLocalScale(value1 + (value2 - value1) * e);
        return true;
    }
    node->SetLocalScale(value2);
    RunCompletion();
    return false;
}

}  // namespace studio

#pragma once
// Scales a node's local scale in two legs: from `startValue` to `value1` over `duration1`, then to `value2`
// over `duration2`, with the same ease in both. The step that ends leg 1 writes `value1` exactly and makes
// the first leg-2 step at once, so `value1` is never shown for a whole frame; the step after leg 2 reaches
// its end writes `value2` exactly and completes. While it runs, the bounce claims its node with `value2` as
// the node's rest scale (see BounceRestScales).
#include <functional>

#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "library/bounce_rest_scales.h"
#include "library/tween_action.h"

namespace studio {

class Bounce : public TweenAction {
public:
    // The node's local scale when the action was built, or zero with `isFrom0`.
    engine::Vector3 startValue;
    engine::Ref<engine::SceneObject> target;
    engine::Vector3 value1;
    engine::Vector3 value2;
    float duration1 = 0;
    float duration2 = 0;

    Bounce(engine::Transform& _target, engine::Vector3 _value1, engine::Vector3 _value2, float _duration1,
           float _duration2, float _delay, EaseMethod _easingMethod = {}, std::function<void()> _onComplete = {},
           bool isFrom0 = false);

    engine::Routine Execute() override;
    bool Step(float deltaTime) override;

private:
    float progress_ = 0;
    bool secondLeg_ = false;
    BounceRestScales::Claim restClaim_;
};

}  // namespace studio

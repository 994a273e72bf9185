#pragma once
// Swings a node's local rotation back and forth and returns it to where it was. With s = duration /
// nbrShaking: half a swing out to startValue * move1Shake over s / 2, then `nbrShaking` - 1 swings through
// the start to the other side over s each, then back to the start over s / 2 (without ease), and one more
// step that writes the start exactly and completes. The swings are applied in the node's own frame.
#include <functional>

#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "library/tween_action.h"

namespace studio {

class Shaking : public TweenAction {
public:
    engine::Quaternion startValue;
    engine::Ref<engine::SceneObject> target;
    // End of the current swing.
    engine::Quaternion endValue;
    // One swing's rotation.
    engine::Quaternion move1Shake;
    // Number of swings; values below 1 count as 1.
    int nbrShaking = 1;
    float duration = 0;

    // The swing is the rotation of the Euler angles axes * intensity (per axis, degrees).
    Shaking(engine::Transform& _target, engine::Vector3 _axes, engine::Vector3 _intensity, int _nbrShaking,
            float _duration, float _delay, EaseMethod _easingMethod = {}, std::function<void()> _onComplete = {});

    engine::Routine Execute() override { return Run(std::make_unique<Shaking>(*this)); }
    bool Step(float deltaTime) override;

protected:
    Shaking(engine::Transform& _target, engine::Quaternion _move1Shake, int _nbrShaking, float _duration,
            float _delay, EaseMethod _easingMethod, std::function<void()> _onComplete);

private:
    float progress_ = 0;
    int swing_ = 0;  // nbrShaking means the return to the start
    engine::Quaternion swingStart_;
};

}  // namespace studio

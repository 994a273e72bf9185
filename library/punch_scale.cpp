/*
 * Each step recomputes the scale from the captured start scale, so steps don't accumulate drift.
 */
#include "library/punch_scale.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "library/halvex_tools.h"

namespace studio {

float PunchScale::Offset(float t, int vibrato, float elasticity) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Counts half waves: a vibrato of 1 only swings out and back.
    const float swing = std::sin(std::numbers::pi_v<float> * static_cast<float>(std::max(vibrato, 1)) * t);
    const float decay = 1.0f - t;
    // Vibrato 3, elasticity 0.4, t = 0.5: sine -1, decay 0.5, result -0.2. At t = 1 the zero decay
    // cancels any rounding left in the sine.
    return (swing < 0 ? swing * std::clamp(elasticity, 0.0f, 1.0f) : swing) * decay;
}

engine::RoutineHandle PunchScale::Start(engine::Transform& target, engine::Vector3 punch, float duration, int vibrato,
                                        float elasticity, std::function<void()> onComplete) {
    const engine::Vector3 start = target.LocalScale();
    engine::Ref<engine::SceneObject> node(&target.Owner());
    return HalvexTools::Interp(
        [node, start, punch, vibrato, elasticity](float t) {
            // Looked up each step because the node may be destroyed mid-punch; nothing is written
            // then.
            if (engine::SceneObject* object = node.Get())
                object->GetTransform().SetLocalScale(start + punch * Offset(t, vibrato, elasticity));
        },
        0, 1, duration, 0, {}, std::move(onComplete));
}

}  // namespace studio

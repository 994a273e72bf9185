#pragma once
// What every timed tween shares: a delay, a completion list and the routine that drives its steps.
//
// The routine runs on a copy of the action, so the action itself can be dropped (or executed again) once
// started. Protocol: the first step runs inside the start call; a delay above 0 is waited out first, in
// scaled seconds, and the first step then runs in the frame the wait ends. Each later step runs one frame
// after the previous one with that frame's scaled delta. A step returns whether the tween is still alive;
// the step that lands on the exact end value runs the completion list and reports the tween dead, and so
// does any step that finds its target gone (without running the completion).
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "library/halvex_operation.h"
#include "library/i_halvex_operation.h"

namespace studio {

class TweenAction : public HalvexOperation, public IHalvexOperation {
public:
    // Run once, in order, when the tween completes; never when it is stopped or loses its target.
    std::vector<std::function<void()>> OnComplete;
    float delay = 0;

    // Advances by `deltaTime` scaled seconds and writes the target; false once the tween has ended.
    virtual bool Step(float deltaTime) = 0;

protected:
    TweenAction(float delay, EaseMethod ease, std::function<void()> onComplete);
    TweenAction(const TweenAction&) = default;
    TweenAction& operator=(const TweenAction&) = default;

    // The routine of a running copy.
    static engine::Routine Run(std::unique_ptr<TweenAction> running);

    // Progress after a step of `deltaTime` over `duration`; a duration of 0 or less completes at once.
    static float Advance(float progress, float deltaTime, float duration) {
        return duration > 0 ? progress + deltaTime / duration : 1.0f;
    }
    void RunCompletion() const;

    static engine::Transform* NodeOf(const engine::Ref<engine::SceneObject>& target) {
        engine::SceneObject* object = target.Get();
        return object ? &object->GetTransform() : nullptr;
    }
};

}  // namespace studio

#include "library/tween_action.h"

#include "engine/core/time.h"

namespace studio {

TweenAction::TweenAction(float _delay, EaseMethod ease, std::function<void()> onComplete)
    : HalvexOperation(std::move(ease)), delay(_delay) {
    if (onComplete) OnComplete.push_back(std::move(onComplete));
}

engine::Routine TweenAction::Run(std::unique_ptr<TweenAction> running) {
    if (running->delay > 0) co_await engine::WaitForSeconds(running->delay);
    while (running->Step(engine::Time::DeltaTime())) co_await engine::NextFrame{};
}

void TweenAction::RunCompletion() const {
    // A callback may start or stop tweens; the list belongs to this running copy and is not changed by that.
    for (const auto& callback : OnComplete)
        if (callback) callback();
}

}  // namespace studio

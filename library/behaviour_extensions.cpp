/*
 * Schedules an action as a routine on a component, after checking that both can be used.
 */
#include "library/behaviour_extensions.h"

#include "engine/log/log.h"

namespace studio {

void BehaviourExtensions::Invoke(engine::Component* me, std::function<void()> theDelegate, float time) {
    if (!me || me->IsDestroyed()) {
        engine::Log::Error("BehaviourExtensions.Invoke: no component to run the delayed action on.");
        return;
    }
    if (!theDelegate) {
        engine::Log::Error("BehaviourExtensions.Invoke: the action is empty; nothing was scheduled on '" + me->Name() +
                           "'.");
        return;
    }
    me->StartRoutine(ExecuteAfterTime(std::move(theDelegate), time));
}

// The action is taken by value so that the routine owns it during the wait; a reference could
// outlive the caller's object.
engine::Routine BehaviourExtensions::ExecuteAfterTime(std::function<void()> theDelegate, float delay) {
    co_await engine::WaitForSeconds(delay);
    theDelegate();
}

}  // namespace studio

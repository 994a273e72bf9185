#pragma once
// Runs an action after a delay of scaled game time, never sooner than the next frame, as a routine of the
// given component: the wait is dropped when that component's object is deactivated or destroyed first.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace studio {

class BehaviourExtensions {
public:
    // An empty action or a missing component is refused with a logged error; nothing is started.
    static void Invoke(engine::Component* me, std::function<void()> theDelegate, float time = 0);
    static engine::Routine ExecuteAfterTime(std::function<void()> theDelegate, float delay);
};

}  // namespace studio

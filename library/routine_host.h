#pragma once
// The hidden scene component on which every tween runs. It is created on first use in the current scene and
// is not kept across scene loads, so a scene load ends every running tween without its completion. Tweens
// run in the routine phase of each frame, in the order they were started, and keep running when the object
// that started them is disabled.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace studio {

class RoutineHost : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "RoutineHost";
    static constexpr std::string_view kObjectName = "RoutineHost";

    // The live host; creates one (on a scene object of its own) when none is registered or its object has
    // been destroyed.
    static RoutineHost* Instance();
    // The live host or null; never creates one.
    static RoutineHost* InstanceOrNull() { return _instance.Get(); }

    // Stop one tween by the handle it was started with, or every tween. Neither creates a host: without a
    // live host nothing runs, and a host made during a scene's teardown would outlive the scene's objects.
    // A stopped tween leaves its target where it was and runs no completion.
    static void StopOne(engine::RoutineHandle handle);
    static void StopAll();

protected:
    void OnWake() override { _instance = this; }

private:
    static inline engine::Ref<RoutineHost> _instance;
};

}  // namespace studio

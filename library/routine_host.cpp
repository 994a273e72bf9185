#include "library/routine_host.h"

#include <string>

#include "engine/core/scene_object.h"

namespace studio {

RoutineHost* RoutineHost::Instance() {
    if (RoutineHost* host = _instance.Get()) return host;
    engine::SceneObject* object = engine::SceneObject::Create(std::string(kObjectName));
    RoutineHost* host = object->AddComponent<RoutineHost>();
    // Registered here as well as on wake: a host made while a scene is being built wakes only with the scene.
    _instance = host;
    return host;
}

void RoutineHost::StopOne(engine::RoutineHandle handle) {
    if (!handle) return;
    if (RoutineHost* host = _instance.Get()) host->StopRoutine(handle);
}

void RoutineHost::StopAll() {
    if (RoutineHost* host = _instance.Get()) host->StopAllRoutines();
}

}  // namespace studio

#pragma once
// Searches across the loaded scenes in scene order (the persistent scene last), objects in hierarchy order.
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace engine {

// The first component of type T on an object active in the hierarchy (any object when `includeInactive`).
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    for (Scene* scene : Engine::Current().Scenes().LoadedScenes()) {
        T* found = nullptr;
        if (includeInactive) {
            scene->ForEachObject([&](SceneObject* o) {
                if (found || o->IsDestroyed()) return;
                found = o->GetComponent<T>();
            });
        } else {
            scene->ForEachActiveObjectUntil([&](SceneObject* o) {
                if (!o->IsDestroyed()) found = o->GetComponent<T>();
                return found != nullptr;
            });
        }
        if (found) return found;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (Scene* scene : Engine::Current().Scenes().LoadedScenes()) {
        const auto collect = [&](SceneObject* o) {
            if (!o->IsDestroyed())
                for (T* t : o->GetComponents<T>()) out.push_back(t);
            return false;
        };
        if (includeInactive)
            scene->ForEachObject(collect);
        else
            scene->ForEachActiveObjectUntil(collect);
    }
    return out;
}

// The first active object with exactly this name; a name with '/' is a path from a root ("Canvas/Panel").
SceneObject* FindObject(std::string_view nameOrPath);
SceneObject* FindWithTag(std::string_view tag);
std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag);

}  // namespace engine

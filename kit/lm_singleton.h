#pragma once
// The single scene instance of a kit component type: the first one found in the loaded scenes (others are
// destroyed; a root object is kept across scene loads), or a new one on an object of its own when there is
// none. Find looks without creating. Types name themselves with `kTypeName`.
#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/scene_query.h"
#include "engine/log/log.h"

namespace kit {

template <typename T>
class LMSingleton {
public:
    static T* Find() {
        std::vector<T*> found = engine::FindObjectsOfType<T>(true);
        if (found.empty()) return nullptr;
        for (size_t i = 1; i < found.size(); ++i) engine::SceneObject::Destroy(found[i]);
        if (!found[0]->Owner()->GetTransform().Parent()) engine::SceneObject::DontDestroyOnLoad(found[0]->Owner());
        return found[0];
    }
    static T* Instance() {
        if (T* found = Find()) return found;
        engine::Log::Info("[LMSingleton] An instance of " + std::string(T::kTypeName) + " has been created.");
        return engine::SceneObject::Create(std::string(T::kTypeName))->template AddComponent<T>();
    }
};

}  // namespace kit

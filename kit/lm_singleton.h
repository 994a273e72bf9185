#pragma once
// The single scene instance of a kit component type: the first one found in the loaded scenes (others are
// destroyed; a root object is kept across scene loads), or a new one on an object of its own when there is
// none. Find looks without creating. Types name themselves with `kTypeName`. A type that lists its instances
// (engine::ListsInstances) is found without a scene search while it has one instance.
#include <string>

#include "engine/core/instance_registry.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_query.h"
#include "engine/log/log.h"

namespace kit {

template <typename T>
class LMSingleton {
public:
    static T* Find() {
        if constexpr (engine::ListsInstances<T>) {
            const std::vector<T*>& all = engine::InstanceRegistry<T>::All();
            if (all.empty()) return nullptr;
            if (all.size() == 1) return engine::IsListedBySceneSearch(*all[0], true) ? Keep(all[0]) : nullptr;
        }
        std::vector<T*> found = engine::FindObjectsOfType<T>(true);
        if (found.empty()) return nullptr;
        for (size_t i = 1; i < found.size(); ++i) engine::SceneObject::Destroy(found[i]);
        return Keep(found[0]);
    }
    static T* Instance() {
        if (T* found = Find()) return found;
        engine::Log::Info("[LMSingleton] An instance of " + std::string(T::kTypeName) + " has been created.");
        return engine::SceneObject::Create(std::string(T::kTypeName))->template AddComponent<T>();
    }

private:
    // The instance found: a root object is kept across scene loads.
    static T* Keep(T* instance) {
        if (!instance->Owner()->GetTransform().Parent()) engine::SceneObject::DontDestroyOnLoad(instance->Owner());
        return instance;
    }
};

}  // namespace kit

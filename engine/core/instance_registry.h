#pragma once
// Every instance of one component type made in the current run and not yet destroyed, in the order they were
// made, whatever the state of their objects. A type keeps its instances listed with an InstanceListing<T>
// member and says so with `static constexpr bool kListsInstances = true;`, so that a lookup that would search
// the scenes every frame for the one instance there is can look at the list first.
// The list lives in the engine's services: a new engine starts with none; without an engine nothing is listed.
#include <algorithm>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"

namespace engine {

template <typename T>
concept ListsInstances = requires { requires T::kListsInstances; };

template <typename T>
class InstanceRegistry {
public:
    static const std::vector<T*>& All() {
        static const std::vector<T*> kNone;
        std::vector<T*>* list = List();
        return list ? *list : kNone;
    }

private:
    template <typename>
    friend class InstanceListing;
    struct Record {
        std::vector<T*> list;
    };
    static std::vector<T*>* List() {
        Engine* engine = Engine::CurrentOrNull();
        return engine ? &engine->Services().Get<Record>().list : nullptr;
    }
};

// Lists `instance` from its construction to its destruction. The list it joined is the one it leaves: the
// engine's services outlive its scenes.
template <typename T>
class InstanceListing {
public:
    explicit InstanceListing(T* instance) : list_(InstanceRegistry<T>::List()), instance_(instance) {
        if (list_) list_->push_back(instance_);
    }
    ~InstanceListing() {
        if (list_) std::erase(*list_, instance_);
    }
    InstanceListing(const InstanceListing&) = delete;
    InstanceListing& operator=(const InstanceListing&) = delete;

private:
    std::vector<T*>* list_;
    T* instance_;
};

// Whether the scene search (FindObjectsOfType) lists `component`: neither it nor its object is destroyed, the
// object is in a loaded scene and, unless `includeInactive`, active in the hierarchy.
inline bool IsListedBySceneSearch(const Component& component, bool includeInactive = false) {
    const SceneObject* owner = component.Owner();
    if (component.IsDestroyed() || !owner || owner->IsDestroyed()) return false;
    if (!includeInactive && !owner->ActiveInHierarchy()) return false;
    const Scene* scene = owner->GetScene();
    const SceneManager& scenes = Engine::Current().Scenes();
    if (scene == &scenes.PersistentScene()) return true;  // where a kept instance lives: no list to build
    for (const Scene* loaded : scenes.LoadedScenes())
        if (loaded == scene) return true;
    return false;
}

}  // namespace engine

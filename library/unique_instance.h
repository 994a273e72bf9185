#pragma once
// The one registered instance of a component type whose later duplicates remove themselves.
//
// Which base fits which case:
// - BehaviourSingleton<T>: a scene manager reached through T::Instance(); it registers when it wakes and runs
//   Init; the last one to wake wins; it never creates anything.
// - HalvexSingleton::Singleton<T>: a service found, or created on its own object, at the first lookup; a later
//   duplicate destroys its object; DontDestroyLoad keeps it across scene loads.
// - SingletonAsset<T>: a design data asset loaded once from the asset registry.
// - UniqueInstance<T> (here): a gameplay component that must exist once per scene (the spider's parts) and that
//   keeps the first one: a duplicate that wakes later destroys itself (the component only, not its object).
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace studio {

template <typename T>
class UniqueInstance {
public:
    static T* Get() { return slot_.Get(); }

    // Call from the component's wake hook. Registers `self`, or destroys it when another live instance already
    // holds the slot; returns whether `self` is the registered instance.
    static bool Register(T& self) {
        if (slot_ && slot_.Get() != &self) {
            engine::SceneObject::Destroy(&self);
            return false;
        }
        slot_ = &self;
        return true;
    }

private:
    static inline engine::Ref<T> slot_;
};

}  // namespace studio

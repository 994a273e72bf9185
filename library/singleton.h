/*
 * Gives each type T one registered instance, held in a static slot that both lookup and waking
 * fill. Instance() returns the registered object, else searches the scene, else builds a new
 * object. OnWake claims an empty slot or removes the newcomer when another instance holds it. T
 * must derive from Singleton<T>, because OnWake casts this to T.
 */
#pragma once
// Scene-component singleton found or created on first lookup. A duplicate that wakes later destroys its own
// scene object; `DontDestroyLoad` keeps the instance (moved to the scene root) across scene loads.
// Subclasses hook in through OnAwakeEvent and the usual start / disable / destroy hooks.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_query.h"
#include "engine/log/log.h"
#include "library/type_name.h"

namespace studio {

namespace HalvexSingleton {

class ISingelton {
public:
    virtual ~ISingelton() = default;
    virtual bool IsSingletonLogsEnabled() const = 0;
    virtual void SetIsSingletonLogsEnabled(bool enabled) = 0;
};

template <typename T>
class SingletonBase : public engine::Component {
protected:
    void OnWake() override {}
};

template <typename T>
class Singleton : public SingletonBase<Singleton<T>>, public ISingelton {
public:
    bool DontDestroyLoad = false;
    // Controls only the message for an instance found by search; creating one is logged either
    // way.
    bool m_IsSingletonLogsEnabled = false;

    static T* Instance() {
        if (T* registered = s_Instance.Get()) return registered;
        T* found = engine::FindObjectOfType<T>();
        s_Instance = found;
        if (!found) {
            engine::SceneObject* object = engine::SceneObject::Create({});
            T* created = object->AddComponent<T>();
            // Registers the new component even if it has not woken yet; if it has, OnWake already
            // stored the same pointer.
            s_Instance = created;
            object->SetName("[Singleton] " + TypeNameOf<T>());
            engine::Log::Info("[Singleton] An instance of '" + TypeNameOf<T>() + "' was created: " + object->Name() +
                              " (SceneObject)");
        } else if (found->IsSingletonLogsEnabled()) {
            engine::Log::Info("[Singleton] Found instance of '" + TypeNameOf<T>() + "': " + found->Owner()->Name());
        }
        return s_Instance.Get();
    }

    // Looks only at the slot, without searching or creating, so it can be true while an
    // unregistered instance exists in the scene.
    static bool IsInstanceNull() { return !s_Instance; }

    bool IsSingletonLogsEnabled() const override { return m_IsSingletonLogsEnabled; }
    void SetIsSingletonLogsEnabled(bool enabled) override { m_IsSingletonLogsEnabled = enabled; }

protected:
    // Final, so a subclass cannot bypass the duplicate check. An instance that Instance()
    // registered before it woke matches self and still gets the steps below.
    void OnWake() final {
        T* self = static_cast<T*>(this);
        if (!s_Instance) {
            s_Instance = self;
        } else if (s_Instance.Get() != self) {
            engine::SceneObject::Destroy(this->Owner());
            // Leaving here keeps a duplicate from being marked to survive scene loads and from
            // running OnAwakeEvent.
            return;
        }
        if (DontDestroyLoad) engine::SceneObject::DontDestroyOnLoad(this->Owner());
        OnAwakeEvent();
    }
    virtual void OnAwakeEvent() {}

private:
    static inline engine::Ref<T> s_Instance;
};

}  // namespace HalvexSingleton

}  // namespace studio

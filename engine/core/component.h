#pragma once
// A component belongs to one scene object. The engine drives its life cycle through non-virtual dispatchers
// in World, which call the empty virtual hooks below; no hook needs to call its base.
//
// Order of hooks over a life: OnWake (once, when the object is first active in the hierarchy), OnEnable,
// OnStart (once, before the first fixed step or frame handler), then OnFixedStep / OnFrame / OnLateFrame each
// frame while enabled on an active object; OnDisable when disabled, deactivated, or before OnDestroy.
//
// This header names routines and scene objects without their definitions, so that the many files that only
// declare a component do not depend on the coroutine or scene-object headers: include engine/core/routine.h
// to write or start a routine and engine/core/scene_object.h to reach the owner object.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/frame_hooks.h"
#include "engine/core/object.h"
#include "engine/core/routine_handle.h"

namespace engine {

class SceneObject;
class Transform;
class Collider;
class World;
class Routine;

class Component : public Object {
public:
    ~Component() override;

    SceneObject* Owner() const { return owner_; }
    Transform& GetTransform() const;
    const std::string& Name() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, awake and on an object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Lower values wake and run first; ties keep creation order.
    virtual int ExecutionOrder() const { return 0; }

    // The first live component of type T on the owner object, or null.
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : OwnerComponents())
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
        return nullptr;
    }

    // Routines owned by this component: they stop when stopped by handle, by StopAllRoutines, or when the
    // owner object is deactivated or destroyed (not when this component is only disabled).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Delayed calls: run after `delay` scaled seconds in the routine phase, never in the frame of the call;
    // dropped when this component is destroyed.
    void Invoke(std::function<void()> action, float delay, std::string name = {});
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

protected:
    Component() = default;

    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    static constexpr size_t kNotQueued = static_cast<size_t>(-1);

    // The owner's components (none without an owner), for GetComponent.
    const std::vector<std::unique_ptr<Component>>& OwnerComponents() const;

    friend class World;
    friend class SceneObject;
    friend class ComponentEvents;
    friend class ComponentList;
    friend struct FrameHooks;  // reads the hooks above through derived types to see which they override

    SceneObject* owner_ = nullptr;
    uint64_t sequence_ = 0;
    size_t destroyIndex_ = kNotQueued;  // in World's queue of components to destroy
    int order_ = 0;
    uint8_t frameHooks_ = FrameHooks::kAll;  // the per-frame hooks its type overrides
    bool enabled_ = true;
    bool woken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool inBuildBatch_ = false;
};

// Lets the engine's systems (physics, input, the app) deliver the callbacks that are not frame phases.
class ComponentEvents {
public:
    static void TriggerEnter(Component& c, Collider& other) { c.OnTriggerEnter(other); }
    static void TriggerStay(Component& c, Collider& other) { c.OnTriggerStay(other); }
    static void TriggerExit(Component& c, Collider& other) { c.OnTriggerExit(other); }
    static void Pause(Component& c, bool paused) { c.OnApplicationPause(paused); }
    static void Focus(Component& c, bool focused) { c.OnApplicationFocus(focused); }
    static void Quit(Component& c) { c.OnApplicationQuit(); }
};

}  // namespace engine

#pragma once
// The engine: owns the clock, time, life cycle, routines, scenes, templates, assets and the plugged systems,
// and runs frames. One engine is current at a time; game code reaches it through Engine::Current().
//
// Everything that lives for one run belongs to the engine: the data folder and preference store (Storage())
// and the service locator (Services()) with the outside-service ports and the per-run records behind static
// fronts such as Screen::Current() or Preferences::Current(). A new engine is fresh state; both outlive the
// scenes and systems, so destroy hooks can still use them.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/asset_registry.h"
#include "engine/core/check.h"
#include "engine/core/clock.h"
#include "engine/core/engine_system.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/run_storage.h"
#include "engine/core/scene_manager.h"
#include "engine/core/service_locator.h"
#include "engine/core/template_registry.h"
#include "engine/core/time_state.h"
#include "engine/core/world.h"

namespace engine {

class Engine {
public:
    explicit Engine(std::unique_ptr<Clock> clock = std::make_unique<ManualClock>());
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull();

    Clock& GetClock() { return *clock_; }
    TimeState& Time() { return time_; }
    World& GetWorld() { return world_; }
    RoutineScheduler& Routines() { return routines_; }
    SceneManager& Scenes() { return scenes_; }
    TemplateRegistry& Templates() { return templates_; }
    AssetRegistry& Assets() { return assets_; }
    RunStorage& Storage() { return storage_; }
    ServiceLocator& Services() { return services_; }

    // Adds a system; systems run in the order they were added and are destroyed in reverse order.
    template <typename T>
    T& AddSystem(std::unique_ptr<T> system) {
        SILK_CHECK(system != nullptr, "AddSystem needs a system: pass std::make_unique<TheSystem>()");
        T& ref = *system;
        systems_.push_back(std::move(system));
        systemCache_.clear();
        return ref;
    }
    // The first system that is a T, or null. The answer is cached per type until the next AddSystem, so that
    // code reading a system every frame costs an index, not a search.
    template <typename T>
    T* GetSystem() const {
        const std::size_t slot = SystemSlot<T>();
        if (slot < systemCache_.size() && systemCache_[slot].known) return static_cast<T*>(systemCache_[slot].system);
        T* found = nullptr;
        for (auto& s : systems_)
            if ((found = dynamic_cast<T*>(s.get()))) break;
        if (slot >= systemCache_.size()) systemCache_.resize(slot + 1);
        systemCache_[slot] = {found, true};
        return found;
    }
    const std::vector<std::unique_ptr<EngineSystem>>& Systems() const { return systems_; }

    // One frame of `unscaledDelta` seconds (a manual clock advances by it).
    void RunFrame(double unscaledDelta);
    // One frame measured on the clock.
    void RunFrame();
    // Runs whole frames of `delta` until `seconds` of unscaled time have passed or a quit was handled.
    void RunFor(double seconds, double delta = 1.0 / 60.0);

    // Notifications delivered at the end of the frame, after deferred destruction: to the active components,
    // then to the systems (the first, a StorageSystem, saves the preferences on pause and at quit).
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void RequestQuit();
    bool QuitRequested() const { return quitRequested_; }
    bool QuitHandled() const { return quitHandled_; }

private:
    struct CachedSystem {
        void* system = nullptr;
        bool known = false;
    };
    static std::size_t NextSystemSlot();
    template <typename T>
    static std::size_t SystemSlot() {
        static const std::size_t slot = NextSystemSlot();
        return slot;
    }

    void PhaseInput();
    void PhaseStarts();
    void PhaseFixedSteps();
    void PhaseFrame();
    void PhaseRoutines();
    void PhaseAnimation();
    void PhaseLateFrame();
    void PhaseNetwork();
    void PhaseEndOfFrame();
    void RunFrameInternal(double unscaledDelta);
    void DeliverNotifications();
    void OnSceneLoaded(Scene& scene);

    std::unique_ptr<Clock> clock_;
    RunStorage storage_;
    ServiceLocator services_;
    TimeState time_;
    RoutineScheduler routines_;
    World world_;
    SceneManager scenes_;
    TemplateRegistry templates_;
    AssetRegistry assets_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    mutable std::vector<CachedSystem> systemCache_;  // by SystemSlot<T>()
    Subscription sceneLoadedSubscription_;
    Engine* previous_ = nullptr;
    double lastClockSeconds_ = -1;
    double fixedAccumulator_ = 0;
    double realStart_ = 0;
    std::vector<bool> pauseQueue_;
    std::vector<bool> focusQueue_;
    bool quitRequested_ = false;
    bool quitHandled_ = false;
};

}  // namespace engine

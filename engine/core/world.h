#pragma once
// The life cycle of components: wake, enable, start, the per-frame handler calls, disable and destroy.
//
// Building a scene or a template opens a build batch: objects and components are created with their fields
// set, and only when the outermost batch closes are they woken, in (execution order, creation order), then
// enabled in the same order. Outside a batch, a component added to an active object wakes and enables inside
// the add call; an object inactive at that time wakes on its first activation.
// Teardown mirrors setup: disable before destroy; destruction is deferred to Flush(), which drains until
// nothing more is queued because destroy hooks may queue more.
//
// The per-frame calls go only to the components whose type overrides the hook (see FrameHooks): each hook has
// its own list, filled at wake, and each call runs over a snapshot of that list, so that components woken or
// destroyed by a handler take effect from the next call on.
#include <cstdint>
#include <vector>

#include "engine/core/component_list.h"
#include "engine/core/object.h"

namespace engine {

class Component;
class SceneObject;
class RoutineScheduler;

class World {
public:
    explicit World(RoutineScheduler& routines) : routines_(routines) {}
    ~World();

    void BeginBuild() { ++buildDepth_; }
    void EndBuild();
    bool Building() const { return buildDepth_ > 0; }

    void OnComponentAdded(Component& c);
    void OnActiveChanged(SceneObject& root, bool wasActiveInHierarchy);
    void SetComponentEnabled(Component& c, bool enabled);

    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    // Runs disable/destroy hooks and frees everything queued, until the queue stays empty.
    void Flush();
    // Destroys and frees at once (scene unload, immediate destruction).
    void DestroyNow(SceneObject& object);

    void RunPendingStarts();
    void CallFixedStep();
    void CallFrame();
    void CallLateFrame();
    // Calls `f` on every awake, enabled component of an active object, in order.
    template <typename F>
    void ForEachActive(F&& f);

    size_t ComponentCount() const { return live_.Size(); }

private:
    static bool RunsBefore(const Component* a, const Component* b);
    void Wake(Component& c);
    void EnableIfReady(Component& c);
    void DisableIfEnabled(Component& c);
    void Insert(Component& c);
    void Unlist(Component& c);
    void CollectSubtree(SceneObject& root, std::vector<Component*>& out, bool onlyActive) const;
    void DestroyHooksAndFree(SceneObject& object);
    // Resolves queued handles to the components still alive, in (execution order, creation order).
    static std::vector<Ref<Component>> Ordered(const std::vector<HandleId>& queued);
    template <typename F>
    void ForEachIn(const ComponentList& list, F&& f);

    RoutineScheduler& routines_;
    ComponentList live_;  // awake components
    ComponentList fixedStep_, frame_, lateFrame_;  // the awake ones whose type overrides the hook
    std::vector<HandleId> pendingStart_;
    std::vector<HandleId> buildBatch_;
    // Slots of destroyed entries are cleared in place (each entry knows its index), and the queues are emptied
    // when a flush has drained them.
    std::vector<SceneObject*> destroyQueue_;
    std::vector<Component*> destroyComponents_;
    std::vector<std::vector<HandleId>> snapshotPool_;
    int buildDepth_ = 0;
    uint64_t nextSequence_ = 0;
    bool flushing_ = false;
};

}  // namespace engine

#include "engine/core/component.h"

namespace engine {
template <typename F>
void World::ForEachActive(F&& f) {
    ForEachIn(live_, std::forward<F>(f));
}

template <typename F>
void World::ForEachIn(const ComponentList& list, F&& f) {
    // Snapshot buffers are reused from call to call; a nested call takes its own.
    std::vector<HandleId> snapshot;
    if (!snapshotPool_.empty()) {
        snapshot = std::move(snapshotPool_.back());
        snapshotPool_.pop_back();
    }
    list.Snapshot(snapshot);
    HandleTable& table = HandleTable::Instance();
    for (HandleId id : snapshot) {
        auto* c = static_cast<Component*>(table.Resolve(id));
        if (c && c->started_ && c->enableCalled_) f(*c);
    }
    snapshotPool_.push_back(std::move(snapshot));
}
}  // namespace engine

#pragma once
// The life cycle of components: wake, enable, start, the per-frame handler calls, disable and destroy.
//
// Building a scene or a template opens a build batch: objects and components are created with their fields
// set, and only when the outermost batch closes are they woken, in (execution order, creation order), then
// enabled in the same order. Outside a batch, a component added to an active object wakes and enables inside
// the add call; an object inactive at that time wakes on its first activation.
// Teardown mirrors setup: disable before destroy; destruction is deferred to Flush(), which drains until
// nothing more is queued because destroy hooks may queue more.
#include <cstdint>
#include <vector>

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

    size_t ComponentCount() const { return live_.size(); }

private:
    static bool RunsBefore(const Component* a, const Component* b);
    void Wake(Component& c);
    void EnableIfReady(Component& c);
    void DisableIfEnabled(Component& c);
    void Insert(Component& c);
    void CollectSubtree(SceneObject& root, std::vector<Component*>& out, bool onlyActive) const;
    void DestroyHooksAndFree(SceneObject& object);
    void TakeSnapshot(std::vector<HandleId>& out) const;

    RoutineScheduler& routines_;
    std::vector<Component*> live_;  // awake components sorted by (execution order, creation order)
    std::vector<Component*> pendingStart_;
    std::vector<Component*> buildBatch_;
    std::vector<SceneObject*> destroyQueue_;
    std::vector<Component*> destroyComponents_;
    std::vector<std::vector<HandleId>> snapshots_;
    int snapshotDepth_ = 0;
    int buildDepth_ = 0;
    uint64_t nextSequence_ = 0;
    bool liveDirty_ = false;
};

}  // namespace engine

#include "engine/core/component.h"

namespace engine {
template <typename F>
void World::ForEachActive(F&& f) {
    if (static_cast<int>(snapshots_.size()) <= snapshotDepth_) snapshots_.emplace_back();
    std::vector<HandleId>& snapshot = snapshots_[snapshotDepth_++];
    TakeSnapshot(snapshot);
    HandleTable& table = HandleTable::Instance();
    for (HandleId id : snapshot) {
        auto* c = static_cast<Component*>(table.Resolve(id));
        if (c && c->started_ && c->enableCalled_) f(*c);
    }
    --snapshotDepth_;
}
}  // namespace engine

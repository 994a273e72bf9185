/*
 * Moves components through wake, enable, start, disable and destroy, with flags on each component
 * recording the steps already taken. Adding a component, closing a build batch and activating an
 * object lead to Wake and then EnableIfReady, which queues the start that RunPendingStarts makes
 * later. Destroy marks and queues; Flush runs the hooks and frees. A flag is written before its
 * hook is called, so a hook that calls back into the world finds the step done. Passes that wake,
 * enable or start several components go through Ref, because an earlier hook may have destroyed a
 * later entry.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"

namespace engine {
World::~World() = default;

void World::Insert(Component& c) {
    live_.Insert(c);
    if (c.frameHooks_ & FrameHooks::kFixedStep) fixedStep_.Insert(c);
    if (c.frameHooks_ & FrameHooks::kFrame) frame_.Insert(c);
    if (c.frameHooks_ & FrameHooks::kLateFrame) lateFrame_.Insert(c);
}

// Tests the same frameHooks_ bits as Insert, so these must not change while the component is
// listed, or a hook list would keep a pointer to it.
void World::Unlist(Component& c) {
    live_.Remove(c);
    if (c.frameHooks_ & FrameHooks::kFixedStep) fixedStep_.Remove(c);
    if (c.frameHooks_ & FrameHooks::kFrame) frame_.Remove(c);
    if (c.frameHooks_ & FrameHooks::kLateFrame) lateFrame_.Remove(c);
    // The slot is blanked, not erased: Flush may be reading the queue by position, and later
    // entries hold their own indices.
    if (c.destroyIndex_ != Component::kNotQueued) {
        destroyComponents_[c.destroyIndex_] = nullptr;
        c.destroyIndex_ = Component::kNotQueued;
    }
}

std::vector<Ref<Component>> World::Ordered(const std::vector<HandleId>& queued) {
    std::vector<Component*> alive;
    alive.reserve(queued.size());
    HandleTable& table = HandleTable::Instance();
    for (HandleId id : queued)
        if (auto* c = static_cast<Component*>(table.Resolve(id))) alive.push_back(c);
    std::stable_sort(alive.begin(), alive.end(), RunsBefore);
    return {alive.begin(), alive.end()};
}

void World::OnComponentAdded(Component& c) {
    c.sequence_ = ++nextSequence_;
    c.order_ = c.ExecutionOrder();
    // Inside a batch nothing wakes yet. inBuildBatch_ also makes EnableIfReady and OnActiveChanged
    // pass the component over until EndBuild clears it.
    if (buildDepth_ > 0) {
        c.inBuildBatch_ = true;
        buildBatch_.push_back(c.Handle());
        return;
    }
    if (!c.owner_->ActiveInHierarchy()) return;
    Wake(c);
    EnableIfReady(c);
}

void World::EndBuild() {
    // A call without an open batch is ignored. With two nested batches the depth goes from 2 to 1
    // at the first close and nothing wakes; the second close reaches 0 and goes on.
    if (buildDepth_ == 0) return;
    if (--buildDepth_ > 0) return;
    std::vector<HandleId> batch;
    // Emptied before any hook runs, so a batch that a hook opens and closes collects its own
    // components and handles them in a nested call.
    batch.swap(buildBatch_);
    const std::vector<Ref<Component>> refs = Ordered(batch);
    for (auto& ref : refs)
        if (Component* c = ref.Get()) c->inBuildBatch_ = false;
    for (auto& ref : refs) {
        Component* c = ref.Get();
        if (c && !c->woken_ && c->owner_->ActiveInHierarchy()) Wake(*c);
    }
    // A second pass, so that OnEnable can count on the batch's other components in active objects
    // having had their OnWake.
    for (auto& ref : refs)
        if (Component* c = ref.Get()) EnableIfReady(*c);
}

void World::Wake(Component& c) {
    if (c.woken_ || c.IsDestroyed()) return;
    c.woken_ = true;
    Insert(c);
    c.OnWake();
}

void World::EnableIfReady(Component& c) {
    // Leaving here loses nothing: enabled_ keeps the wish, and the next activation, batch close or
    // SetComponentEnabled tries again.
    if (!c.woken_ || c.enableCalled_ || !c.enabled_ || c.IsDestroyed() || c.inBuildBatch_) return;
    if (!c.owner_->ActiveInHierarchy()) return;
    c.enableCalled_ = true;
    // Enabling, disabling and enabling again before the start is made queues one handle, not two;
    // once started_ is set, none is queued again.
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        pendingStart_.push_back(c.Handle());
    }
    c.OnEnable();
}

void World::DisableIfEnabled(Component& c) {
    // Pairs the hooks: OnDisable runs only after an OnEnable that has not been answered yet, so
    // callers may pass components that were never enabled.
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    c.OnDisable();
}

// Lists an object's components before those of its children. With onlyActive, an inactive child
// cuts off its whole branch.
void World::CollectSubtree(SceneObject& root, std::vector<Component*>& out, bool onlyActive) const {
    if (onlyActive && !root.ActiveInHierarchy()) return;
    for (auto& c : root.components_) out.push_back(c.get());
    for (Transform* child : root.GetTransform().Children()) CollectSubtree(child->Owner(), out, onlyActive);
}

void World::OnActiveChanged(SceneObject& root, bool wasActiveInHierarchy) {
    const bool nowActive = root.ActiveInHierarchy();
    if (nowActive == wasActiveInHierarchy) return;
    std::vector<Component*> affected;
    // Activation takes the branches that are now active; deactivation takes the whole subtree, and
    // DisableIfEnabled passes over what was not enabled.
    CollectSubtree(root, affected, nowActive);
    std::vector<Ref<Component>> refs(affected.begin(), affected.end());
    if (nowActive) {
        if (buildDepth_ > 0) return;  // the batch wakes them when it closes
        // Components destroyed earlier in the frame are still attached until its end; they read as none.
        std::vector<Ref<Component>> ordered;
        for (const Ref<Component>& ref : refs)
            if (ref.Get()) ordered.push_back(ref);
        std::stable_sort(ordered.begin(), ordered.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
            return RunsBefore(a.Get(), b.Get());
        });
        // Activity is tested again for each component, since an earlier OnWake may have switched
        // its object off.
        for (auto& ref : ordered)
            if (Component* c = ref.Get(); c && !c->inBuildBatch_ && c->owner_->ActiveInHierarchy()) Wake(*c);
        for (auto& ref : ordered)
            if (Component* c = ref.Get()) EnableIfReady(*c);
    } else {
        for (auto& ref : refs) {
            Component* c = ref.Get();
            if (!c) continue;
            routines_.StopAll(*c, false);
            DisableIfEnabled(*c);
        }
    }
}

void World::SetComponentEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled) return;
    c.enabled_ = enabled;
    if (enabled)
        EnableIfReady(c);
    else
        DisableIfEnabled(c);
}

void World::Destroy(SceneObject& object) {
    if (object.IsDestroyed()) return;
    std::vector<Component*> comps;
    CollectSubtree(object, comps, false);
    for (Component* c : comps) routines_.StopAll(*c, true);
    object.MarkSubtreeDestroyed();
    object.GetTransform().NoteWatchedChange();
    // The index lets DestroyHooksAndFree blank this slot if an ancestor is freed first, so Flush
    // does not reach a freed object.
    object.destroyIndex_ = destroyQueue_.size();
    destroyQueue_.push_back(&object);
}

void World::Destroy(Component& component) {
    if (component.IsDestroyed()) return;
    routines_.StopAll(component, true);
    component.MarkDestroyed();
    if (component.owner_) component.owner_->GetTransform().NoteWatchedChange();
    component.destroyIndex_ = destroyComponents_.size();
    destroyComponents_.push_back(&component);
}

// Runs the hooks of the whole subtree, parents first, before freeing any of it, so a hook can
// still reach the other objects in the subtree.
void World::DestroyHooksAndFree(SceneObject& object) {
    std::vector<Component*> comps;
    CollectSubtree(object, comps, false);
    for (Component* c : comps) {
        routines_.StopAll(*c, true);
        DisableIfEnabled(*c);
        if (c->woken_) {
            // Cleared first, so OnDestroy runs once even when the component was also queued on its
            // own.
            c->woken_ = false;
            c->OnDestroy();
        }
    }
    // Unlink from everything that may still point at the subtree (taken again: the hooks may have added to
    // it), then free it. Queued starts and build batches hold handles, which read as none from now on.
    std::vector<SceneObject*> objects;
    detail::VisitDepthFirst(&object, [&](SceneObject* o) { objects.push_back(o); });
    for (SceneObject* o : objects) {
        for (auto& c : o->components_) Unlist(*c);
        if (o->destroyIndex_ != SceneObject::kNotQueued) {
            destroyQueue_[o->destroyIndex_] = nullptr;
            o->destroyIndex_ = SceneObject::kNotQueued;
        }
    }
    object.GetTransform().DetachFromParent();
    Scene* scene = object.GetScene();
    std::vector<std::unique_ptr<SceneObject>> owned;
    owned.reserve(objects.size());
    // Ownership moves from the scene to this vector, which keeps all the objects alive until their
    // child lists have been cleared.
    for (SceneObject* o : objects) owned.push_back(scene->Release(o));
    // Children first is not needed: nodes only unlink from their parent, which dies with them.
    for (auto& o : owned) o->GetTransform().children_.clear();
    owned.clear();
}

void World::DestroyNow(SceneObject& object) {
    // An object already queued by Destroy skips the marking but is still freed here; its queue
    // slot is blanked, and Flush passes over it.
    if (!object.IsDestroyed()) {
        std::vector<Component*> comps;
        CollectSubtree(object, comps, false);
        for (Component* c : comps) routines_.StopAll(*c, true);
        object.MarkSubtreeDestroyed();
    }
    DestroyHooksAndFree(object);
}

// Both queues are read in place from the front: objects first, until none is left, then the components that
// were queued when that pass began; what their hooks queue waits for the next round, as before.
void World::Flush() {
    if (flushing_) return;  // the flush that is running drains whatever is queued now
    flushing_ = true;
    std::size_t nextObject = 0;
    std::size_t nextComponent = 0;
    while (nextObject < destroyQueue_.size() || nextComponent < destroyComponents_.size()) {
        while (nextObject < destroyQueue_.size()) {
            SceneObject* o = destroyQueue_[nextObject++];
            if (!o) continue;  // freed with an ancestor
            o->destroyIndex_ = SceneObject::kNotQueued;
            DestroyHooksAndFree(*o);
        }
        // With two components queued, if the first one's hook queues a third and an object, end
        // stays 2: the second component goes next, then the object, then the third.
        const std::size_t end = destroyComponents_.size();
        while (nextComponent < end) {
            Component* c = destroyComponents_[nextComponent++];
            if (!c) continue;  // freed with its object
            c->destroyIndex_ = Component::kNotQueued;
            DisableIfEnabled(*c);
            if (c->woken_) {
                c->woken_ = false;
                c->OnDestroy();
            }
            Unlist(*c);
            auto& list = c->owner_->components_;
            std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
    }
    // The queues keep their length until here, because the destroyIndex_ of waiting entries points
    // into them.
    destroyQueue_.clear();
    destroyComponents_.clear();
    live_.Compact();
    fixedStep_.Compact();
    frame_.Compact();
    lateFrame_.Compact();
    flushing_ = false;
}

void World::RunPendingStarts() {
    // Starts queued by an OnStart run within this same call, as a further batch sorted on its own.
    while (!pendingStart_.empty()) {
        std::vector<HandleId> batch;
        batch.swap(pendingStart_);
        const std::vector<Ref<Component>> refs = Ordered(batch);
        for (auto& ref : refs) {
            Component* c = ref.Get();
            if (!c) continue;
            c->startQueued_ = false;
            if (c->started_) continue;
            if (!c->enableCalled_) continue;  // queued again when it is enabled
            c->started_ = true;
            c->OnStart();
        }
    }
}

// ForEachIn skips components that have not started, so a new component gets its first step or
// frame call only after RunPendingStarts has reached it.
void World::CallFixedStep() {
    ForEachIn(fixedStep_, [](Component& c) { c.OnFixedStep(); });
}
void World::CallFrame() {
    ForEachIn(frame_, [](Component& c) { c.OnFrame(); });
}
void World::CallLateFrame() {
    ForEachIn(lateFrame_, [](Component& c) { c.OnLateFrame(); });
}

// Sequence numbers are unique, so ties in order_ are always settled. Orders 0, -5, 0 with
// sequences 1, 2, 3 run as 2, 1, 3.
bool World::RunsBefore(const Component* a, const Component* b) {
    if (a->order_ != b->order_) return a->order_ < b->order_;
    return a->sequence_ < b->sequence_;
}

}  // namespace engine

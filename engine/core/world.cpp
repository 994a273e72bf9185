#include "engine/core/world.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "engine/core/component.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"

namespace engine {
World::~World() = default;

void World::Insert(Component& c) {
    auto it = std::upper_bound(live_.begin(), live_.end(), &c, RunsBefore);
    live_.insert(it, &c);
}

void World::OnComponentAdded(Component& c) {
    c.sequence_ = ++nextSequence_;
    c.order_ = c.ExecutionOrder();
    if (buildDepth_ > 0) {
        c.inBuildBatch_ = true;
        buildBatch_.push_back(&c);
        return;
    }
    if (!c.owner_->ActiveInHierarchy()) return;
    Wake(c);
    EnableIfReady(c);
}

void World::EndBuild() {
    if (buildDepth_ == 0) return;
    if (--buildDepth_ > 0) return;
    std::vector<Component*> batch;
    batch.swap(buildBatch_);
    std::stable_sort(batch.begin(), batch.end(), RunsBefore);
    std::vector<Ref<Component>> refs(batch.begin(), batch.end());
    for (auto& ref : refs)
        if (Component* c = ref.Get()) c->inBuildBatch_ = false;
    for (auto& ref : refs) {
        Component* c = ref.Get();
        if (c && !c->woken_ && c->owner_->ActiveInHierarchy()) Wake(*c);
    }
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
    if (!c.woken_ || c.enableCalled_ || !c.enabled_ || c.IsDestroyed() || c.inBuildBatch_) return;
    if (!c.owner_->ActiveInHierarchy()) return;
    c.enableCalled_ = true;
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        pendingStart_.push_back(&c);
    }
    c.OnEnable();
}

void World::DisableIfEnabled(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    c.OnDisable();
}

void World::CollectSubtree(SceneObject& root, std::vector<Component*>& out, bool onlyActive) const {
    if (onlyActive && !root.ActiveInHierarchy()) return;
    for (auto& c : root.components_) out.push_back(c.get());
    for (Transform* child : root.GetTransform().Children()) CollectSubtree(child->Owner(), out, onlyActive);
}

void World::OnActiveChanged(SceneObject& root, bool wasActiveInHierarchy) {
    const bool nowActive = root.ActiveInHierarchy();
    if (nowActive == wasActiveInHierarchy) return;
    std::vector<Component*> affected;
    CollectSubtree(root, affected, nowActive);
    std::vector<Ref<Component>> refs(affected.begin(), affected.end());
    if (nowActive) {
        if (buildDepth_ > 0) return;  // the batch wakes them when it closes
        std::vector<Ref<Component>> ordered = refs;
        std::stable_sort(ordered.begin(), ordered.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
            return RunsBefore(a.Get(), b.Get());
        });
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
    destroyQueue_.push_back(&object);
}

void World::Destroy(Component& component) {
    if (component.IsDestroyed()) return;
    routines_.StopAll(component, true);
    component.MarkDestroyed();
    destroyComponents_.push_back(&component);
}

void World::DestroyHooksAndFree(SceneObject& object) {
    std::vector<Component*> comps;
    CollectSubtree(object, comps, false);
    for (Component* c : comps) {
        routines_.StopAll(*c, true);
        DisableIfEnabled(*c);
        if (c->woken_) {
            c->woken_ = false;
            c->OnDestroy();
        }
    }
    // Unlink from everything that may still point at the subtree, then free it.
    std::unordered_set<const Component*> dead(comps.begin(), comps.end());
    std::erase_if(live_, [&](Component* c) { return dead.count(c) != 0; });
    std::erase_if(pendingStart_, [&](Component* c) { return dead.count(c) != 0; });
    std::erase_if(buildBatch_, [&](Component* c) { return dead.count(c) != 0; });
    std::erase_if(destroyComponents_, [&](Component* c) { return dead.count(c) != 0; });
    std::unordered_set<const SceneObject*> deadObjects;
    std::vector<SceneObject*> stack{&object};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        deadObjects.insert(o);
        for (Transform* child : o->GetTransform().Children()) stack.push_back(&child->Owner());
    }
    std::erase_if(destroyQueue_, [&](SceneObject* o) { return deadObjects.count(o) != 0 && o != &object; });
    object.GetTransform().DetachFromParent();
    Scene* scene = object.GetScene();
    std::vector<std::unique_ptr<SceneObject>> owned;
    for (const SceneObject* o : deadObjects) owned.push_back(scene->Release(const_cast<SceneObject*>(o)));
    // Children first is not needed: nodes only unlink from their parent, which dies with them.
    for (auto& o : owned) o->GetTransform().children_.clear();
    owned.clear();
}

void World::DestroyNow(SceneObject& object) {
    if (!object.IsDestroyed()) {
        std::vector<Component*> comps;
        CollectSubtree(object, comps, false);
        for (Component* c : comps) routines_.StopAll(*c, true);
        object.MarkSubtreeDestroyed();
    }
    std::erase(destroyQueue_, &object);
    DestroyHooksAndFree(object);
}

void World::Flush() {
    while (!destroyQueue_.empty() || !destroyComponents_.empty()) {
        while (!destroyQueue_.empty()) {
            SceneObject* o = destroyQueue_.front();
            destroyQueue_.erase(destroyQueue_.begin());
            DestroyHooksAndFree(*o);
        }
        std::vector<Component*> comps;
        comps.swap(destroyComponents_);
        for (Component* c : comps) {
            DisableIfEnabled(*c);
            if (c->woken_) {
                c->woken_ = false;
                c->OnDestroy();
            }
            std::erase(live_, c);
            std::erase(pendingStart_, c);
            std::erase(buildBatch_, c);
            auto& list = c->owner_->components_;
            std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
    }
}

void World::RunPendingStarts() {
    while (!pendingStart_.empty()) {
        std::vector<Component*> batch;
        batch.swap(pendingStart_);
        std::stable_sort(batch.begin(), batch.end(), RunsBefore);
        std::vector<Ref<Component>> refs(batch.begin(), batch.end());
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

void World::TakeSnapshot(std::vector<HandleId>& out) const {
    out.clear();
    out.reserve(live_.size());
    for (const Component* c : live_) out.push_back(c->Handle());
}

void World::CallFixedStep() {
    ForEachActive([](Component& c) { c.OnFixedStep(); });
}
void World::CallFrame() {
    ForEachActive([](Component& c) { c.OnFrame(); });
}
void World::CallLateFrame() {
    ForEachActive([](Component& c) { c.OnLateFrame(); });
}

bool World::RunsBefore(const Component* a, const Component* b) {
    if (a->order_ != b->order_) return a->order_ < b->order_;
    return a->sequence_ < b->sequence_;
}

}  // namespace engine

/*
 * Keeps two structures in step: a map with each object's free flag, and a list of the same keys
 * that gives searches a fixed order. A request purges dead keys, scans the list from its start and
 * falls back to a factory. Giving an object back only flips its flag, so it keeps its turn in the
 * order.
 */
#include "core/pooling/pool.h"

#include <algorithm>

#include "engine/log/log.h"

namespace gameplay {
namespace {

engine::Ref<engine::SceneObject> KeyOf(const engine::SceneObject* object) {
    return engine::Ref<engine::SceneObject>(const_cast<engine::SceneObject*>(object));
}

}  // namespace

Pool::Pool(Factory factory, int32_t size) : func(std::move(factory)) {
    // A call that yields null adds nothing, so the pool can start with fewer than `size` entries.
    for (int32_t i = 0; i < size; ++i) CreateNewObject();
}

Pool::Pool(const std::vector<engine::SceneObject*>& objects) {
    for (engine::SceneObject* object : objects)
        if (object) Enter(object);
}

bool Pool::Enter(engine::SceneObject* object) {
    engine::Ref<engine::SceneObject> key(object);
    // emplace leaves an existing entry untouched: a duplicate gets no second key in `order_`, and
    // an object in use is not marked free.
    if (!ObjectsInPool.emplace(key, ItemPool{key, true}).second) return false;
    order_.push_back(key);
    return true;
}

engine::SceneObject* Pool::CreateNewObject(const Factory& factory) {
    const Factory& make = func ? func : factory;
    if (!make) {
        engine::Log::Error("Pool: no free object and no factory to make one; nothing is handed out.");
        return nullptr;
    }
    engine::SceneObject* object = make();
    if (!object) return nullptr;  // the factory reports its own failure
    Enter(object);
    return object;
}

engine::SceneObject* Pool::GetFromPool(const Factory& factory) {
    // Must precede the scan, because at() throws for a key whose map entry other code has erased.
    DropDestroyed();
    for (const engine::Ref<engine::SceneObject>& key : order_) {
        ItemPool& item = ObjectsInPool.at(key);
        if (!item.Free) continue;
        item.Free = false;
        return key.Get();
    }
    engine::SceneObject* object = CreateNewObject(factory);
    // Enter stored the new object as free; without this the next request would hand it out again.
    if (object) ObjectsInPool.at(engine::Ref<engine::SceneObject>(object)).Free = false;
    return object;
}

void Pool::BackToPool(const engine::SceneObject* object) {
    if (!object) return;
    auto entry = ObjectsInPool.find(KeyOf(object));
    if (entry != ObjectsInPool.end()) entry->second.Free = true;
}

bool Pool::Contains(const engine::SceneObject* object) const {
    return object && ObjectsInPool.count(KeyOf(object));
}

bool Pool::IsFree(const engine::SceneObject* object) const {
    if (!object) return false;
    auto entry = ObjectsInPool.find(KeyOf(object));
    return entry != ObjectsInPool.end() && entry->second.Free;
}

std::vector<engine::SceneObject*> Pool::FreeObjects() const {
    std::vector<engine::SceneObject*> objects;
    for (const engine::Ref<engine::SceneObject>& key : order_)
        if (engine::SceneObject* object = key.Get(); object && IsFree(object)) objects.push_back(object);
    return objects;
}

std::size_t Pool::FreeCount() const { return FreeObjects().size(); }

std::vector<engine::SceneObject*> Pool::Objects() const {
    std::vector<engine::SceneObject*> objects;
    // Until the next GetFromPool, `order_` may still list destroyed or erased entries, so both are
    // filtered here.
    for (const engine::Ref<engine::SceneObject>& key : order_)
        if (engine::SceneObject* object = key.Get(); object && ObjectsInPool.count(key)) objects.push_back(object);
    return objects;
}

void Pool::DropDestroyed() {
    // Entries removed from ObjectsInPool by other code leave the order too.
    std::erase_if(order_, [this](const engine::Ref<engine::SceneObject>& key) {
        if (key.Get() && ObjectsInPool.count(key)) return false;
        // Does nothing when the entry is already gone.
        ObjectsInPool.erase(key);
        return true;
    });
}

}  // namespace gameplay

/*
 * Keeps recycled objects as entries that pair a reference with a free flag. GetFromPool first
 * drops entries whose object is gone, then scans for a free one, and calls a factory as the last
 * resort. BackToPool only flips the flag, so the entry keeps its place and its turn in the scan.
 * The const queries cannot drop dead entries; they pass over them instead.
 */
#include "core/pooling/pool.h"

#include <algorithm>

#include "engine/log/log.h"

namespace gameplay {

Pool::Pool(Factory factory, int32_t size) : func(std::move(factory)) {
    // A failed make adds no entry, so the pool can start with fewer than `size` objects. A size of
    // zero or less makes none.
    for (int32_t i = 0; i < size; ++i) CreateNewObject();
}

Pool::Pool(const std::vector<engine::SceneObject*>& objects) {
    // Nulls and repeats are skipped: the list {A, A, null, B} gives two entries, A and B. A second
    // entry for A would let it be handed out twice at once.
    for (engine::SceneObject* object : objects)
        if (object && !Contains(object)) ObjectsInPool.push_back({object, true});
}

engine::SceneObject* Pool::CreateNewObject(const Factory& factory) {
    // The pool's own factory wins; the argument counts only for a pool built from a list.
    const Factory& make = func ? func : factory;
    if (!make) {
        engine::Log::Error("Pool: no free object and no factory to make one; nothing is handed out.");
        return nullptr;
    }
    engine::SceneObject* object = make();
    if (!object) return nullptr;  // the factory reports its own failure
    ObjectsInPool.push_back({object, true});
    return object;
}

engine::SceneObject* Pool::GetFromPool(const Factory& factory) {
    // Must come before the scan: a dead entry still marked free would be taken and hand out null.
    DropDestroyed();
    for (ItemPool& item : ObjectsInPool) {
        if (!item.Free) continue;
        item.Free = false;
        return item.ItemObject.Get();
    }
    engine::SceneObject* object = CreateNewObject(factory);
    // The new entry was appended last and marked free, so back() is the one to take.
    if (object) ObjectsInPool.back().Free = false;
    return object;
}

void Pool::BackToPool(const engine::SceneObject* object) {
    // A destroyed object's reference also yields null, so a null argument would match dead entries
    // and free them.
    if (!object) return;
    for (ItemPool& item : ObjectsInPool)
        if (item.ItemObject.Get() == object) item.Free = true;
}

bool Pool::Contains(const engine::SceneObject* object) const {
    return object && std::any_of(ObjectsInPool.begin(), ObjectsInPool.end(),
                                 [object](const ItemPool& item) { return item.ItemObject.Get() == object; });
}

bool Pool::IsFree(const engine::SceneObject* object) const {
    return object && std::any_of(ObjectsInPool.begin(), ObjectsInPool.end(), [object](const ItemPool& item) {
        return item.Free && item.ItemObject.Get() == object;
    });
}

std::vector<engine::SceneObject*> Pool::FreeObjects() const {
    std::vector<engine::SceneObject*> objects;
    for (const ItemPool& item : ObjectsInPool)
        if (engine::SceneObject* object = item.ItemObject.Get(); object && item.Free) objects.push_back(object);
    return objects;
}

std::size_t Pool::FreeCount() const {
    return static_cast<std::size_t>(std::count_if(ObjectsInPool.begin(), ObjectsInPool.end(), [](const ItemPool& item) {
        return item.Free && item.ItemObject.Get();
    }));
}

std::vector<engine::SceneObject*> Pool::Objects() const {
    std::vector<engine::SceneObject*> objects;
    for (const ItemPool& item : ObjectsInPool)
        if (engine::SceneObject* object = item.ItemObject.Get()) objects.push_back(object);
    return objects;
}

void Pool::DropDestroyed() {
    std::erase_if(ObjectsInPool, [](const ItemPool& item) { return !item.ItemObject.Get(); });
}

}  // namespace gameplay

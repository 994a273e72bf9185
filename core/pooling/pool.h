#pragma once
// A set of recycled scene objects of one kind. Every object the pool made or was given stays an entry of it,
// marked free or in use; GetFromPool hands out the first free one in the order the entries were made and makes
// a new one only when none is free. The pool never activates, deactivates or destroys anything: its owners do.
//
// An object destroyed by other code is dropped from the pool the next time the pool is searched, so it is
// never handed out. Giving back an object that is already free, or one the pool does not hold, changes
// nothing.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/pooling/item_pool.h"
#include "core/pooling/objects_dict.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace gameplay {

class Pool {
public:
    using Factory = std::function<engine::SceneObject*()>;

    // Keeps the factory and makes `size` objects with it at once.
    Pool(Factory factory, int32_t size);
    // Wraps each object of the list as a free entry; the pool has no factory.
    explicit Pool(const std::vector<engine::SceneObject*>& objects);

    ObjectsDict ObjectsInPool;
    Factory func;

    // Makes one object with the pool's factory (or `factory` when the pool has none) and enters it as free.
    // Null, with an error, when there is no factory or it made nothing.
    engine::SceneObject* CreateNewObject(const Factory& factory = {});
    // The first free object, now in use; when none is free, a new one made as CreateNewObject does, in use.
    // Null when nothing is free and nothing can be made.
    engine::SceneObject* GetFromPool(const Factory& factory = {});
    // Marks an object of this pool free.
    void BackToPool(const engine::SceneObject* object);

    bool Contains(const engine::SceneObject* object) const;
    // Whether the object is one of the pool's and free.
    bool IsFree(const engine::SceneObject* object) const;
    std::size_t FreeCount() const;
    // The live free objects, in insertion order.
    std::vector<engine::SceneObject*> FreeObjects() const;
    // The live objects of the pool, in insertion order.
    std::vector<engine::SceneObject*> Objects() const;

private:
    // Adds a free entry; false when the object is already one.
    bool Enter(engine::SceneObject* object);
    void DropDestroyed();

    // The keys of ObjectsInPool in the order they were entered.
    std::vector<engine::Ref<engine::SceneObject>> order_;
};

}  // namespace gameplay

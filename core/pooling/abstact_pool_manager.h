#pragma once
// A static keyed pool registry, one per item kind T, kept for the whole run. Objects of a pool that the end of
// a scene destroyed are dropped from it when it is next searched.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/pooling/pool.h"
#include "engine/log/log.h"

namespace gameplay::ManagerPooling {

template <typename T>
class AbstactPoolManager {
public:
    static inline std::map<int32_t, Pool> AllPools;

    // Registers a pool of the listed objects under `id`; an id already registered keeps its first pool.
    static void PoolInstaller(int32_t id, const std::vector<engine::SceneObject*>& objects) {
        if (AllPools.count(id)) {
            engine::Log::Error("AbstactPoolManager: a pool is already installed under id " + std::to_string(id) +
                               "; the first one is kept.");
            return;
        }
        AllPools.emplace(id, Pool(objects));
    }

    // The pool under `id` hands out an object; an unknown id first gets a pool with `factory` and one object.
    // The item is not used.
    static engine::SceneObject* GetFromPool(int32_t id, const T& /*item*/, Pool::Factory factory) {
        auto pool = AllPools.find(id);
        if (pool == AllPools.end()) pool = AllPools.emplace(id, Pool(std::move(factory), 1)).first;
        return pool->second.GetFromPool();
    }

    static void BackToPool(int32_t id, const engine::SceneObject* object) {
        auto pool = AllPools.find(id);
        if (pool != AllPools.end()) pool->second.BackToPool(object);
    }
};

}  // namespace gameplay::ManagerPooling

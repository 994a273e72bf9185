#pragma once
// A keyed pool registry, one per item kind T, kept for the whole run (in the engine's services, so that a new
// engine starts with none). Objects of a pool that the end of a scene destroyed are dropped from it when it is
// next searched.
#include <cstdint>
#include <string>
#include <vector>

#include "core/pooling/pool.h"
#include "periphery/pooling/pool_dict.h"
#include "periphery/pooling/pool_item.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"

namespace gameplay::ManagerPooling {

template <typename T>
class AbstactPoolManager {
public:
    static PoolDict& AllPools() { return engine::Engine::Current().Services().Get<Registry>().pools; }

    // Registers a pool of the listed objects under `id`; an id already registered keeps its first pool.
    static void PoolInstaller(int32_t id, const std::vector<engine::SceneObject*>& objects) {
        PoolDict& pools = AllPools();
        if (pools.count(ePoolItem{id})) {
            engine::Log::Error("AbstactPoolManager: a pool is already installed under id " + std::to_string(id) +
                               "; the first one is kept.");
            return;
        }
        pools.emplace(ePoolItem{id}, Pool(objects));
    }

    // The pool under `id` hands out an object; an unknown id first gets a pool with `factory` and one object.
    // The item is not used.
    static engine::SceneObject* GetFromPool(int32_t id, const T& /*item*/, Pool::Factory factory) {
        PoolDict& pools = AllPools();
        auto pool = pools.find(ePoolItem{id});
        if (pool == pools.end()) pool = pools.emplace(ePoolItem{id}, Pool(std::move(factory), 1)).first;
        return pool->second.GetFromPool();
    }

    static void BackToPool(int32_t id, const engine::SceneObject* object) {
        PoolDict& pools = AllPools();
        auto pool = pools.find(ePoolItem{id});
        if (pool != pools.end()) pool->second.BackToPool(object);
    }

private:
    struct Registry {
        PoolDict pools;
    };
};

}  // namespace gameplay::ManagerPooling

/*
 * Keeps one pool per item id in AllPools, each with a factory that copies its template through
 * InstantiateObject. Prebake fills the registry from PoolItems, SpawnObject draws from it and
 * BackToPool returns objects to it. The pools' roots hang under the holder in m_Holder, which
 * PoolInstaller creates itself when Prebake has not made one.
 */
#include "periphery/pooling/pool_manager.h"

#include "engine/core/engine.h"
#include "engine/log/log.h"

namespace gameplay {
namespace {

std::string IdText(ePoolItem id) { return std::to_string(static_cast<int32_t>(id)); }

}  // namespace

void PoolManager::OnAwakeEvent() {
    // Duplicates are handled for DontDestroy managers alone: a second one removes itself and its
    // owner is not marked to persist.
    if (TypeLoad != SceneType::DontDestroy) return;
    if (PoolManager* registered = Instance(); registered && registered != this) {
        engine::SceneObject::Destroy(this);
        return;
    }
    engine::SceneObject::DontDestroyOnLoad(Owner());
}

void PoolManager::Prebake() {
    AllPools.clear();
    if (engine::SceneObject* previous = m_Holder.Get()) engine::SceneObject::DestroyImmediate(previous);
    m_Holder = engine::SceneObject::Create(std::string(kHolderName), Owner());
    for (const auto& [id, definition] : PoolItems) PoolInstaller(definition.Prefab, definition.Quantity, id);
}

void PoolManager::PoolInstaller(const std::string& prefab, int32_t size, ePoolItem id) {
    // Checked before any object is created, so a refused install leaves no empty root behind.
    if (AllPools.count(id)) {
        engine::Log::Error("PoolManager: a pool is already installed for item " + IdText(id) +
                           "; the first one is kept.");
        return;
    }
    engine::SceneObject* holder = m_Holder.Get();
    if (!holder) m_Holder = holder = engine::SceneObject::Create(std::string(kHolderName), Owner());
    engine::Ref<engine::SceneObject> root = engine::SceneObject::Create(prefab + " Pool", holder);
    // The factory outlives this call, so it captures the name by value and the root as a Ref.
    AllPools.emplace(id, Pool([prefab, root] { return InstantiateObject(prefab, root.Get()); }, size));
}

engine::SceneObject* PoolManager::InstantiateObject(const std::string& prefab, engine::SceneObject* root) {
    engine::TemplateRegistry& templates = engine::Engine::Current().Templates();
    engine::SceneObject* copy = templates.Has(prefab) ? templates.Instantiate(prefab) : nullptr;
    if (!copy) {
        engine::Log::Error(kSceneReferenceError);
        return nullptr;
    }
    if (root) copy->GetTransform().SetParent(&root->GetTransform(), true);
    copy->SetActive(false);
    return copy;
}

const PoolDefinition* PoolManager::DefinitionOf(ePoolItem id) const {
    auto definition = PoolItems.find(id);
    return definition == PoolItems.end() ? nullptr : &definition->second;
}

engine::SceneObject* PoolManager::SpawnObject(ePoolItem id) {
    const PoolDefinition* definition = DefinitionOf(id);
    auto pool = AllPools.find(id);
    if (pool == AllPools.end()) {
        if (!definition) {
            engine::Log::Error("PoolManager: no pool and no definition for item " + IdText(id) +
                               "; nothing is spawned.");
            return nullptr;
        }
        PoolInstaller(definition->Prefab, 1, id);
        // The first lookup gave the end iterator, so the pool just installed has to be looked up
        // again.
        pool = AllPools.find(id);
    }
    Pool::Factory fallback;
    if (definition) {
        // This factory parents to the holder itself, not to the pool's own root. It stays empty
        // for a pool installed by hand without a definition.
        fallback = [prefab = definition->Prefab, holder = m_Holder] { return InstantiateObject(prefab, holder.Get()); };
    }
    engine::SceneObject* object = pool->second.GetFromPool(fallback);
    if (object) object->SetActive(true);
    return object;
}

void PoolManager::BackToPool(engine::SceneObject* object, ePoolItem id) {
    auto pool = AllPools.find(id);
    // For a kind without a pool the object is left as it is, still active.
    if (pool == AllPools.end() || !object) return;
    object->SetActive(false);
    pool->second.BackToPool(object);
}

}  // namespace gameplay

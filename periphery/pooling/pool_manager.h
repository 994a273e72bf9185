#pragma once
// The scene's keyed pool registry. Prebake builds one pool per definition under a fresh "PoolHolder" child of
// the manager, each pool's objects under a "<template> Pool" child of the holder, made inactive. SpawnObject
// hands out an active object of a kind, installing a pool of one for a kind that has a definition but no pool
// yet; BackToPool deactivates an object of the kind's pool and marks it free.
//
// Misuse is refused with an error and changes nothing: a kind installed twice keeps its first pool, a kind
// without a definition spawns nothing, and an object given back to a pool that does not hold it stays as it is.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/pooling/pool.h"
#include "periphery/pooling/pool_item.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "library/singleton.h"

namespace gameplay {

class PoolManager : public studio::HalvexSingleton::Singleton<PoolManager> {
public:
    static constexpr std::string_view kTypeName = "PoolManager";
    static constexpr std::string_view kHolderName = "PoolHolder";
    static constexpr std::string_view kSceneReferenceError =
        "You should reference the Prefab from the Asset Menu and not from the Scene hierarchy!";

    enum class SceneType : int32_t { OnceLoad = 0, DontDestroy = 1 };

    // Definitions in the order they were entered.
    std::vector<std::pair<ePoolItem, PoolDefinition>> PoolItems;
    std::map<ePoolItem, Pool> AllPools;
    engine::Ref<engine::SceneObject> m_Holder;
    SceneType TypeLoad = SceneType::OnceLoad;

    void Prebake();
    void PoolInstaller(const std::string& prefab, int32_t size, ePoolItem id);
    engine::SceneObject* SpawnObject(ePoolItem id);
    void BackToPool(engine::SceneObject* object, ePoolItem id);
    // An inactive copy of the template under `root`; null, with an error, when the template makes nothing.
    static engine::SceneObject* InstantiateObject(const std::string& prefab, engine::SceneObject* root);

    const PoolDefinition* DefinitionOf(ePoolItem id) const;

protected:
    void OnAwakeEvent() override;
};

}  // namespace gameplay

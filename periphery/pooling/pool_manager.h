#pragma once
// The scene's keyed pool registry. Prebake builds one pool per definition under a fresh "PoolHolder" child of
// the manager, each pool's objects under a "<template> Pool" child of the holder, made inactive. SpawnObject
// hands out an active object of a kind, installing a pool of one for a kind that has a definition but no pool
// yet; BackToPool deactivates the object given back for a kind that has a pool and marks it free there (an
// object the pool does not hold is deactivated all the same and the pool stays as it is).
//
// Misuse is refused with an error and changes nothing: a kind installed twice keeps its first pool and a kind
// without a definition spawns nothing.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/pooling/pool.h"
#include "periphery/pooling/pool_dict.h"
#include "periphery/pooling/pool_item.h"
#include "periphery/pooling/pool_item_definitions.h"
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

    PoolItemDefinitions PoolItems;
    PoolDict AllPools;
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

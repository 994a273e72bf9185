/*
 * Hands out copies of one template and uses their active flag as the only record of what is in
 * use. Spawn and PoolInstaller both grow the pool through InstantiateObject, which appends each
 * copy inactive.
 */
#include "periphery/pooling/simple_pooling.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/log/log.h"

namespace gameplay::ManagerPooling {

void SimplePooling::PoolInstaller(int32_t size) {
    // Stops at the first failure, so an unknown template is not looked up a hundred times per
    // enable.
    for (int32_t i = 0; i < size; ++i)
        if (!InstantiateObject()) return;
}

engine::SceneObject* SimplePooling::InstantiateObject() {
    engine::TemplateRegistry& templates = engine::Engine::Current().Templates();
    if (!templates.Has(prefab)) {
        // Logged once per component, although each later Spawn may try again.
        if (!reportedMissingTemplate_)
            engine::Log::Error("SimplePooling: no template named \"" + prefab + "\"; the pool stays as it is.");
        reportedMissingTemplate_ = true;
        return nullptr;
    }
    engine::SceneObject* copy = templates.Instantiate(prefab);
    if (!copy) return nullptr;
    copy->GetTransform().SetParent(&GetTransform(), true);
    copy->SetActive(false);
    Pool.emplace_back(copy);
    return copy;
}

engine::SceneObject* SimplePooling::Spawn() {
    // Entries whose object is gone are dropped first; the loop below relies on that when it uses
    // Get() without a null check.
    std::erase_if(Pool, [](const engine::Ref<engine::SceneObject>& o) { return !o.Get(); });
    for (const auto& entry : Pool) {
        engine::SceneObject* object = entry.Get();
        if (object->ActiveSelf()) continue;
        object->SetActive(true);
        return object;
    }
    engine::SceneObject* object = InstantiateObject();
    if (object) object->SetActive(true);
    return object;
}

void SimplePooling::BackToPool(engine::SceneObject* object) {
    if (!object) return;
    const bool ours = std::any_of(Pool.begin(), Pool.end(), [object](const auto& o) { return o.Get() == object; });
    if (!ours) {
        engine::Log::Warning("Element - " + object->Name() + " not contains in pool!");
        return;
    }
    object->SetActive(false);
}

}  // namespace gameplay::ManagerPooling

/*
 * OnStart gathers the candidates into m_listItems, and OnFrame works on that list alone. Each pass
 * drops dead entries, moves those in reach and notes the arrivals, which are removed and destroyed
 * only after the loop.
 */
#include "periphery/library/magnet.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "library/layer_mask_extensions.h"

namespace studio {

void Magnet::OnStart() {
    for (engine::Scene* scene : engine::Engine::Current().Scenes().LoadedScenes()) {
        scene->ForEachObject([this](engine::SceneObject* object) {
            if (object->IsDestroyed() || !object->ActiveInHierarchy()) return;
            if (!LayerMaskExtensions::Contains(m_LayerMask, object->Layer())) return;
            m_listItems.push_back({object, MagnetItem::kStartSpeed});
        });
    }
}

void Magnet::OnFrame() {
    if (!m_enableMagnet) return;
    // Has to come first, because the loop below dereferences each item's node without a check.
    std::erase_if(m_listItems, [](const MagnetItem& item) { return !item.transform(); });
    const engine::Vector3 target = GetTransform().Position();
    const float dt = engine::Time::DeltaTime();
    std::vector<engine::SceneObject*> arrived;
    for (MagnetItem& item : m_listItems) {
        engine::Transform& node = *item.transform();
        const engine::Vector3 position = node.Position();
        const float distance = (target - position).Magnitude();
        if (distance >= distanceToMagnet) continue;
        if (distance < distanceToDestroy) {
            // Erasing from the list here would invalidate the running loop, so the object is only
            // noted.
            arrived.push_back(item.gameObject.Get());
            continue;
        }
        // At speed 3 and a frame of 0.02 seconds the item covers 6 percent of the remaining
        // distance. The clamp stops a long frame from carrying it past the magnet.
        node.SetPosition(engine::Vector3::Lerp(position, target, engine::mathf::Clamp01(dt * item.speed)));
        item.speed += speedIncreaseMagnet;
    }
    for (engine::SceneObject* object : arrived) {
        std::erase_if(m_listItems, [object](const MagnetItem& item) { return item.gameObject.Get() == object; });
        engine::SceneObject::Destroy(object);
    }
}

}  // namespace studio

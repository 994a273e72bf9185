#pragma once
// Pulls the scene objects of chosen layers towards itself and destroys them on arrival. The candidates are
// collected once, at start, from every active object whose layer is in the mask (this object too, when its
// layer is in it); objects that appear later are never pulled. While enabled, every frame each candidate
// within distanceToMagnet moves the fraction clamp01(frame time x its speed) of the way to the magnet and
// speeds up by speedIncreaseMagnet; one closer than distanceToDestroy is destroyed after the pass.
// A candidate destroyed by other code is dropped from the list.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace studio {

struct MagnetItem {
    static constexpr float kStartSpeed = 3;
    engine::Ref<engine::SceneObject> gameObject;
    float speed = kStartSpeed;
    // The pulled object's node; null once the object is destroyed.
    engine::Transform* transform() const {
        engine::SceneObject* object = gameObject.Get();
        return object ? &object->GetTransform() : nullptr;
    }
};

class Magnet : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Magnet";

    uint32_t m_LayerMask = ~0u;
    bool m_enableMagnet = false;
    float distanceToMagnet = 5;
    float distanceToDestroy = 0.1f;
    float speedMagnet = 3;  // kept for the editor; the pull does not read it
    float speedIncreaseMagnet = 0.1f;
    std::vector<MagnetItem> m_listItems;

    uint32_t layerMask() const { return m_LayerMask; }
    void setLayerMask(uint32_t mask) { m_LayerMask = mask; }
    bool enableMagnet() const { return m_enableMagnet; }
    void setEnableMagnet(bool enable) { m_enableMagnet = enable; }

protected:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace studio

#pragma once
// The camera rig. It holds the rig's root and the extra zoom while steering, which follows the spider's
// move-speed upgrade level; it does not follow, move to presets, zoom or shake.
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "library/singleton.h"

namespace gameplay {

class CameraManager : public studio::HalvexSingleton::Singleton<CameraManager> {
public:
    static constexpr std::string_view kTypeName = "CameraManager";

    // The rig's root, moved in world space.
    engine::Ref<engine::SceneObject> m_Holder;
    // Extra zoom while steering (negative: further out).
    float zoomCoeffSpeed = -5;

    // -5 minus the move-speed upgrade level divided by 5 (whole division): levels 0-4 give -5, 5-9 give -6.
    void LoadZoomCoeffSpeed();
};

}  // namespace gameplay

#pragma once
// Applies an environment preset to the scene: the fog settings, the horizon-fog object and its colour, the sky,
// a fresh "Background_Holder" with the preset's background, the backdrop object (a camera backdrop, a follower
// of the camera, or hidden) and the materials of the roads (objects tagged "Ground").
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/render/material.h"
#include "periphery/environment/environment_preset.h"

namespace gameplay {

class EnvironmentSetter : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "EnvironmentSetter";
    static constexpr std::string_view kHolderName = "Background_Holder";
    static constexpr std::string_view kRoadTag = "Ground";

    std::shared_ptr<EnvironmentPreset> environment;
    engine::Ref<engine::SceneObject> HorizontalFog;
    std::shared_ptr<engine::Material> HorizontalFogMat;
    engine::Ref<engine::SceneObject> BackG;  // with a mesh renderer and a mesh filter
    std::vector<engine::Ref<engine::SceneObject>> roads;

    void SetEnvironment();
    void SetBackground();
    void SetRoadsMat();

protected:
    void OnWake() override;

private:
    bool HasPreset(std::string_view operation) const;
};

}  // namespace gameplay

#pragma once
// A level's look: distance fog, horizon fog, sky, background and backdrop, and road materials.
#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/render/material.h"
#include "periphery/environment/position_preset.h"

namespace gameplay {

struct EnvironmentPreset {
    bool mainFog = false;
    engine::Color mainFogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    bool horizontalFog = false;
    engine::Color horizontalFogColor = engine::Color::White();
    std::shared_ptr<engine::Material> skybox;
    // The template instantiated as the background; empty for none.
    std::string background;
    bool isCameraBackground = false;
    bool isCustomBG = false;
    bool isBackgroundFollowCamera = false;
    // Meshes by asset name.
    std::string CameraMeshBackgroundPlane;
    std::string CameraMeshBackgroundCustom;
    std::shared_ptr<Position_Preset> PlanePreset;
    std::shared_ptr<Position_Preset> CustomPreset;
    std::shared_ptr<engine::Material> elementMaterial;
    bool hasRoad = false;
    std::shared_ptr<engine::Material> RoadMat1;
    std::shared_ptr<engine::Material> RoadMat2;
};

}  // namespace gameplay

#pragma once
// The drawing settings of the loaded world: fog, sky and ambient light. A plain record that game code writes
// and viewers read; each engine keeps its own (in its services), which starts at the defaults.
#include <memory>

#include "engine/math/color.h"
#include "engine/render/material.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct RenderSettings {
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity = 0.01f;
    // Used by linear fog.
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    // None draws no sky.
    std::shared_ptr<Material> skybox;
    Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
    float ambientIntensity = 1.0f;

    // The running engine's settings.
    static RenderSettings& Current();
};

}  // namespace engine

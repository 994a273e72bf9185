#pragma once
// Builds a material that draws a colour gradient with one of the gradient shaders. The colours of the
// gradient's colour keys are used in order and spaced evenly from 0 to 1, whatever their own positions; the
// alpha profile is fixed (five anchors, fully opaque). Every build makes a new material.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/material.h"
#include "library/color_gradient.h"
#include "library/i_halvex_operation.h"

namespace studio {

class GradientCreator : public IHalvexOperation {
public:
    enum class GradientType { LinearAlpha = 0, Linear = 1, RadialAlpha = 2 };

    static constexpr std::string_view kLinearAlphaShader = "Quillo/Sprites/LinearAlphaGradient";
    static constexpr std::string_view kLinearShader = "Quillo/Sprites/LinearGradient";
    static constexpr std::string_view kRadialAlphaShader = "Quillo/Sprites/RadialAlphaGradient";
    static constexpr std::array<float, 5> kAlphaAnchors{0.0f, 0.3f, 0.5f, 0.7f, 1.0f};
    static constexpr std::array<float, 5> kAlphas{1.0f, 1.0f, 1.0f, 1.0f, 1.0f};

    ColorGradient gradient;
    // The shader's name; empty (no shader) for a type outside the three.
    std::string shader;
    std::vector<float> alphaAnchors{kAlphaAnchors.begin(), kAlphaAnchors.end()};
    std::vector<float> alphas{kAlphas.begin(), kAlphas.end()};

    GradientCreator(ColorGradient _gradient, GradientType gradientType);

    std::shared_ptr<engine::Material> ExecuteReturn() const;
    // Waits one frame and does nothing: building happens in ExecuteReturn.
    engine::Routine Execute() override;

    static std::string ShaderFor(int gradientType);
    // Anchor of colour key `index` of `count`: evenly spaced from 0 to 1 (0 for a single key).
    static float AnchorOf(size_t index, size_t count);
    // Writes the gradient shaders' parameters.
    static void WriteParameters(engine::Material& material, std::vector<engine::Color> colors,
                                std::vector<float> colorAnchors, const std::vector<float>& alphas,
                                const std::vector<float>& alphaAnchors);

private:
    static engine::Routine WaitOneFrame();
};

}  // namespace studio

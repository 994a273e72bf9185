/*
 * Turns a gradient's colour keys into shader parameters on a new material. ExecuteReturn collects
 * colours and anchors and passes them to WriteParameters; ShaderFor, AnchorOf and WriteParameters
 * are static so that GradientUI can build the same material step by step.
 */
#include "library/gradient_creator.h"

#include "engine/core/routine.h"

namespace studio {

GradientCreator::GradientCreator(ColorGradient _gradient, GradientType gradientType)
    : gradient(std::move(_gradient)), shader(ShaderFor(static_cast<int>(gradientType))) {}

// Takes a plain number because GradientCreator and GradientUI each declare their own GradientType;
// the values of the two enums must stay equal.
std::string GradientCreator::ShaderFor(int gradientType) {
    switch (gradientType) {
        case static_cast<int>(GradientType::LinearAlpha): return std::string(kLinearAlphaShader);
        case static_cast<int>(GradientType::Linear): return std::string(kLinearShader);
        case static_cast<int>(GradientType::RadialAlpha): return std::string(kRadialAlphaShader);
        default: return {};
    }
}

float GradientCreator::AnchorOf(size_t index, size_t count) {
    // Three keys get 0, 0.5 and 1. The count check avoids dividing zero by zero for a single key.
    return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.0f;
}

void GradientCreator::WriteParameters(engine::Material& material, std::vector<engine::Color> colors,
                                      std::vector<float> colorAnchors, const std::vector<float>& alphas,
                                      const std::vector<float>& alphaAnchors) {
    // The count is read before the colours are moved into the material, since the vector's size
    // cannot be relied on afterwards.
    const int colorCount = static_cast<int>(colors.size());
    material.SetColorArray("_Colors", std::move(colors));
    material.SetFloatArray("_ColorAnchors", std::move(colorAnchors));
    material.SetFloatArray("_Alphas", alphas);
    material.SetFloatArray("_AlphaAnchors", alphaAnchors);
    material.SetInt("_ColorCount", colorCount);
    material.SetInt("_AlphaCount", static_cast<int>(alphas.size()));
}

std::shared_ptr<engine::Material> GradientCreator::ExecuteReturn() const {
    auto material = engine::Material::Create(shader);
    std::vector<engine::Color> colors;
    std::vector<float> anchors;
    const size_t count = gradient.colorKeys.size();
    for (size_t i = 0; i < count; ++i) {
        colors.push_back(gradient.colorKeys[i].color);
        anchors.push_back(AnchorOf(i, count));
    }
    WriteParameters(*material, std::move(colors), std::move(anchors), alphas, alphaAnchors);
    return material;
}

engine::Routine GradientCreator::Execute() { return WaitOneFrame(); }

engine::Routine GradientCreator::WaitOneFrame() { co_await engine::NextFrame{}; }

}  // namespace studio

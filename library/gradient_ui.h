#pragma once
// Builds a gradient material over several frames and puts it on an interface image or a sprite renderer:
// after the delay, one colour key per step, and in the step after the last key the material's parameters
// are written, the material goes on the target and the completion runs. A gradient of n keys so puts its
// material on the target in step n + 1. The ease function is not used.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "library/color_gradient.h"
#include "library/gradient_creator.h"
#include "library/tween_action.h"

namespace studio {

class GradientUI : public TweenAction {
public:
    enum class GradientType { LinearAlpha = 0, Linear = 1, RadialAlpha = 2 };

    engine::Ref<engine::Image> target;
    engine::Ref<engine::SpriteRenderer> target2;
    ColorGradient gradient;
    std::string shader;
    std::vector<float> alphaAnchors{GradientCreator::kAlphaAnchors.begin(), GradientCreator::kAlphaAnchors.end()};
    std::vector<float> alphas{GradientCreator::kAlphas.begin(), GradientCreator::kAlphas.end()};

    GradientUI(engine::Image& _target, ColorGradient _gradient, GradientType gradientType, float _delay,
               std::function<void()> _onComplete = {});
    GradientUI(engine::SpriteRenderer& _target, ColorGradient _gradient, GradientType gradientType, float _delay,
               std::function<void()> _onComplete = {});

    engine::Routine Execute() override { return Run(std::make_unique<GradientUI>(*this)); }
    bool Step(float deltaTime) override;

private:
    // False when the target it was built for is gone.
    bool HasTarget() const;

    size_t nextKey_ = 0;
    std::shared_ptr<engine::Material> material_;
    std::vector<engine::Color> colors_;
    std::vector<float> anchors_;
};

}  // namespace studio

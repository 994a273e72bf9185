/*
 * Spreads the building of a gradient material over successive steps and then hands it to the
 * target. Step returns true while keys remain and false when it has finished or the target is
 * gone; the next key, the material and the collected lists carry the progress between calls.
 */
#include "library/gradient_ui.h"

namespace studio {

GradientUI::GradientUI(engine::Image& _target, ColorGradient _gradient, GradientType gradientType, float _delay,
                       std::function<void()> _onComplete)
    : TweenAction(_delay, {}, std::move(_onComplete)),
      target(&_target),
      gradient(std::move(_gradient)),
      shader(GradientCreator::ShaderFor(static_cast<int>(gradientType))) {}

GradientUI::GradientUI(engine::SpriteRenderer& _target, ColorGradient _gradient, GradientType gradientType,
                       float _delay, std::function<void()> _onComplete)
    : TweenAction(_delay, {}, std::move(_onComplete)),
      target2(&_target),
      gradient(std::move(_gradient)),
      shader(GradientCreator::ShaderFor(static_cast<int>(gradientType))) {}

// The image reference's id tells which constructor was used, so a destroyed image does not lead to
// a check of the sprite reference.
bool GradientUI::HasTarget() const { return target.Id() ? static_cast<bool>(target) : static_cast<bool>(target2); }

bool GradientUI::Step(float /*deltaTime*/) {
    if (!HasTarget()) return false;
    if (!material_) material_ = engine::Material::Create(shader);
    const size_t count = gradient.colorKeys.size();
    if (nextKey_ < count) {
        colors_.push_back(gradient.colorKeys[nextKey_].color);
        anchors_.push_back(GradientCreator::AnchorOf(nextKey_, count));
        ++nextKey_;
        return true;
    }
    // With two keys this is reached in the third step; with none, in the first. The lists are
    // moved out here, so the build cannot be resumed after it.
    GradientCreator::WriteParameters(*material_, std::move(colors_), std::move(anchors_), alphas, alphaAnchors);
    if (engine::Image* image = target.Get())
        image->SetMaterial(material_);
    else if (engine::SpriteRenderer* sprite = target2.Get())
        sprite->SetMaterial(material_);
    // Runs last, so the callback finds the material already on the target.
    RunCompletion();
    return false;
}

}  // namespace studio

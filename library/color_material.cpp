/*
 * Blends a material's colour between the one found at construction and `endValue`. The material is
 * held weakly, so the tween does not keep it alive, and both write methods lock it first and
 * return false when it is gone.
 */
#include "library/color_material.h"

#include <cassert>

#include "engine/core/scene_object.h"
#include "engine/render/mesh_renderer.h"

namespace studio {

std::shared_ptr<engine::Material> ColorMaterial::MaterialOf(engine::Transform& node) {
    engine::MeshRenderer* renderer = node.Owner().GetComponent<engine::MeshRenderer>();
    assert(renderer && "ColorMaterial needs a mesh renderer on its target; HalvexTools refuses nodes without one");
    return renderer ? renderer->GetMaterial() : nullptr;
}

ColorMaterial::ColorMaterial(engine::Transform& _target, engine::Color _endValue, float _duration, float _delay,
                             EaseMethod _easingMethod, std::function<void()> _onComplete)
    : OneLegTween(_duration, _delay, std::move(_easingMethod), std::move(_onComplete)), endValue(_endValue) {
    std::shared_ptr<engine::Material> material = MaterialOf(_target);
    // Without a material the start falls back to white and `target` stays empty, so the first
    // write returns false. This matters in builds where the assert is compiled out.
    startValue = material ? material->GetColor() : engine::Color::White();
    target = material;
}

bool ColorMaterial::Write(float e) {
    std::shared_ptr<engine::Material> material = target.lock();
    if (!material) return false;
    material->SetColor(engine::Color::LerpUnclamped(startValue, endValue, e));
    return true;
}

bool ColorMaterial::WriteEnd() {
    std::shared_ptr<engine::Material> material = target.lock();
    if (!material) return false;
    material->SetColor(endValue);
    return true;
}

}  // namespace studio

#pragma once
// Fades the main colour of a node's mesh-renderer material (the renderer's own copy) from its colour when
// the action was built to `endValue`, per component. The tween ends without completion once nothing holds
// the material any more.
#include <functional>
#include <memory>

#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "library/one_leg_tween.h"

namespace studio {

class ColorMaterial : public OneLegTween {
public:
    engine::Color startValue;
    std::weak_ptr<engine::Material> target;
    engine::Color endValue;

    // The node must carry a mesh renderer (the facade checks).
    ColorMaterial(engine::Transform& _target, engine::Color _endValue, float _duration, float _delay,
                  EaseMethod _easingMethod = {}, std::function<void()> _onComplete = {});

    engine::Routine Execute() override { return Run(std::make_unique<ColorMaterial>(*this)); }

protected:
    bool Write(float e) override;
    bool WriteEnd() override;

private:
    static std::shared_ptr<engine::Material> MaterialOf(engine::Transform& node);
};

}  // namespace studio

#pragma once
// A pointer-driven button: pointer down, up and click each call their action with the button, and with scaleFx
// squeeze it to scaleRatio times its remembered scale (down and click) or restore that scale (up and enable).
// A click arrives after its release, so a clicked button stays squeezed until the next release or enable.
// Nothing happens while it is not interactable.
#include <functional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace gameplay {

class UIButton : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIButton";
    using Action = std::function<void(UIButton&)>;

    Action OnMouseClick;
    Action OnMouseDown;
    Action OnMouseUp;
    bool interactable = true;
    bool useButtonEffects = false;
    bool scaleFx = false;
    float scaleRatio = 1;
    engine::Vector3 m_v3InitScaleButton{1, 1, 1};

    // Pointer events, from the interface's pointer dispatch.
    void OnPointerDown();
    void OnPointerUp();
    void OnPointerClick();

    void InitScaleFx();
    void ResetScale();
    void ScaleOnDown();
    void ScaleOnUp();
    void ScaleOnClick();

protected:
    void OnWake() override;
    void OnEnable() override;

private:
    void Handle(const Action& action, void (UIButton::*scale)());
};

}  // namespace gameplay

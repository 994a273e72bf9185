/*
 * Routes the three pointer events through Handle, which checks interactable, runs the action and
 * then applies the scale effect. The effect depends on the scale OnWake remembers.
 */
#include "periphery/widgets/ui_button.h"

#include "engine/core/scene_object.h"

namespace gameplay {

void UIButton::OnWake() {
    if (scaleFx) InitScaleFx();
}

void UIButton::OnEnable() {
    if (scaleFx) ResetScale();
}

void UIButton::InitScaleFx() { m_v3InitScaleButton = GetTransform().LocalScale(); }
void UIButton::ResetScale() { GetTransform().SetLocalScale(m_v3InitScaleButton); }
void UIButton::ScaleOnDown() { GetTransform().SetLocalScale(m_v3InitScaleButton * scaleRatio); }
void UIButton::ScaleOnUp() { ResetScale(); }
void UIButton::ScaleOnClick() { GetTransform().SetLocalScale(m_v3InitScaleButton * scaleRatio); }

void UIButton::Handle(const Action& action, void (UIButton::*scale)()) {
    if (!interactable) return;
    if (action) action(*this);
    if (scaleFx) (this->*scale)();
}

void UIButton::OnPointerDown() { Handle(OnMouseDown, &UIButton::ScaleOnDown); }
void UIButton::OnPointerUp() { Handle(OnMouseUp, &UIButton::ScaleOnUp); }
void UIButton::OnPointerClick() { Handle(OnMouseClick, &UIButton::ScaleOnClick); }

}  // namespace gameplay

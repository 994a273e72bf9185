/*
 * A press off the controls fixes a centre, and the axes are the latest point's offset from it
 * until release or cancel.
 */
#include "engine/input/joystick_drag.h"

#include <algorithm>

namespace engine {

void JoystickDrag::Press(Vector2 point) {
    if (pressHeld_) return;
    pressHeld_ = true;
    point_ = point;
    if (onControl_ && onControl_(point)) return;
    centre_ = point;
}

void JoystickDrag::Move(Vector2 point) { point_ = point; }

void JoystickDrag::Release() {
    pressHeld_ = false;
    if (centre_) letGo_ = true;
    centre_.reset();
}

Vector2 JoystickDrag::Axes(float radiusPixels) const {
    if (!centre_) return Vector2::Zero();
    // The one-pixel floor avoids division by zero; dragging 50 pixels at radius 100 gives 0.5.
    const float radius = std::max(radiusPixels, 1.0f);
    return (point_ - *centre_) / radius;
}

bool JoystickDrag::TakeLetGo() {
    const bool letGo = letGo_;
    letGo_ = false;
    return letGo;
}

}  // namespace engine

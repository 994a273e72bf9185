/*
 * Limits the raw axes when they are written but applies the threshold when they are read, so a
 * changed MoveThreshold counts at once.
 */
#include "engine/input/joystick.h"

#include <cmath>

namespace engine {

float Joystick::Horizontal() const { return Filtered(raw_.x); }
float Joystick::Vertical() const { return Filtered(raw_.y); }

float Joystick::Filtered(float value) const { return std::abs(value) < MoveThreshold ? 0.0f : value; }

void Joystick::SetAxes(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) {
        raw_ = Vector2::Zero();
        return;
    }
    raw_ = {x, y};
    const float sqrLength = x * x + y * y;
    // (1, 1) has squared length 2 and becomes about (0.71, 0.71).
    if (sqrLength > 1.0f) raw_ = raw_ / std::sqrt(sqrLength);
}

void Joystick::ResetPointer() {
    raw_ = Vector2::Zero();
    ++pointerResets_;
}

}  // namespace engine

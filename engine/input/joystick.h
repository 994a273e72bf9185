#pragma once
// The on-screen joystick. The input source (the app's pointer, or a timeline in headless runs) sets the raw
// axes; game code reads them through Horizontal(), Vertical() and Direction().
//
// Each axis whose magnitude is below MoveThreshold reads 0, so a finger resting near the centre does not
// steer. The raw axes are kept inside the unit circle.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/vector2.h"

namespace engine {

class Joystick : public Component {
public:
    static constexpr std::string_view kTypeName = "Joystick";

    float MoveThreshold = 0.1f;
    // How far a finger drags from where it pressed to push the stick all the way, as a share of the screen's
    // shorter side.
    float Radius = 0.1f;

    float Horizontal() const;
    float Vertical() const;
    Vector2 Direction() const { return {Horizontal(), Vertical()}; }

    // Raw axes from the input source; a vector longer than 1 is scaled back onto the unit circle and a
    // non-finite one reads as the centre.
    void SetAxes(float x, float y);
    // Both axes to 0, as when the finger lifts.
    void ResetPointer();

    Vector2 RawAxes() const { return raw_; }
    uint64_t PointerResets() const { return pointerResets_; }

private:
    float Filtered(float value) const;

    Vector2 raw_;
    uint64_t pointerResets_ = 0;
};

}  // namespace engine

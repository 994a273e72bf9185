#pragma once
// The on-screen joystick as a phone player works it: a press that does not start on an interface control
// becomes the stick's centre, dragging away from it pushes the stick (a drag of the joystick's radius pushes it
// all the way), and lifting lets go. A press that starts on a control is the control's, and the stick stays
// untouched until that press ends. A stick reset under the finger (by the game) ends the drag until the next
// press. Points are in screen pixels from the bottom-left corner.
#include <functional>
#include <optional>

#include "engine/math/vector2.h"

namespace engine {

class JoystickDrag {
public:
    // Answers whether a press at this screen point starts on an interface control.
    using ControlTest = std::function<bool(Vector2 screenPoint)>;

    void SetControlTest(ControlTest test) { onControl_ = std::move(test); }
    void Press(Vector2 point);
    void Move(Vector2 point);
    void Release();
    // Ends the drag without a release, as when the stick was reset under the finger: the stick stays free until
    // the next press.
    void Cancel() { centre_.reset(); }

    bool Dragging() const { return centre_.has_value(); }
    // The stick's axes for a drag of `radiusPixels`; zero when not dragging.
    Vector2 Axes(float radiusPixels) const;
    // True once per drag that ended since the last call.
    bool TakeLetGo();

private:
    ControlTest onControl_;
    std::optional<Vector2> centre_;
    Vector2 point_;
    bool pressHeld_ = false;  // a press is down, whether it belongs to the stick or to a control
    bool letGo_ = false;
};

}  // namespace engine

#pragma once
// The primary pointer (mouse button or first touch): whether it is held, where it is in screen pixels, and the
// press and release edges of the current frame.
#include "engine/math/vector2.h"

namespace engine {

class PointerState {
public:
    bool Held() const { return held_; }
    bool WentDown() const { return wentDown_; }
    bool WentUp() const { return wentUp_; }
    Vector2 Position() const { return position_; }

    // Clears the previous frame's edges.
    void BeginFrame() { wentDown_ = wentUp_ = false; }
    void Press(Vector2 position) {
        position_ = position;
        if (!held_) wentDown_ = true;
        held_ = true;
    }
    void Move(Vector2 position) { position_ = position; }
    void Release() {
        if (held_) wentUp_ = true;
        held_ = false;
    }

private:
    bool held_ = false;
    bool wentDown_ = false;
    bool wentUp_ = false;
    Vector2 position_{0, 0};
};

}  // namespace engine

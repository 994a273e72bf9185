#pragma once
// Keyboard input for game code, read from the current engine's InputSystem. Without one every key reads as
// free and every axis as 0.
//
// GetKeyDown / GetKeyUp answer for the caller's part of the frame: inside a fixed step they report edges
// that no fixed step has seen yet (an edge waits for the next fixed step when a frame runs none); elsewhere
// they report the edges that arrived in this frame's input phase.
#include <string_view>

#include "engine/input/key_code.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // "Horizontal" or "Vertical", from -1 to 1, no smoothing.
    static float GetAxis(std::string_view name);
    // The primary pointer: held, pressed or released in this frame, and its position in screen pixels.
    static bool GetPointer();
    static bool GetPointerDown();
    static bool GetPointerUp();
    static Vector2 PointerPosition();
    // A named button ("Jump"), with the same edge rules as its key.
    static bool GetButtonDown(std::string_view name);
    // The pointer in screen pixels (z = 0) and whether its primary button (0) is held; other buttons never are.
    static Vector3 MousePosition();
    static bool GetMouseButton(int button);
};

}  // namespace engine

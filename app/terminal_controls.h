#pragma once
// Keyboard controls for a real-time run in a terminal: the arrow keys or W, A, S, D push the on-screen
// joystick (held while the key repeats), Space jumps, Q quits. A terminal reports key presses but no releases,
// so a direction counts as held until no repeat of it has arrived for a moment.
#include <termios.h>

#include <chrono>

#include "engine/core/object.h"
#include "engine/input/joystick.h"
#include "engine/math/vector2.h"

namespace engine {
class InputSystem;
}  // namespace engine

class TerminalControls {
public:
    // Takes over the terminal only when enabled and standard input is one; otherwise does nothing.
    explicit TerminalControls(bool enabled);
    ~TerminalControls();
    TerminalControls(const TerminalControls&) = delete;
    TerminalControls& operator=(const TerminalControls&) = delete;

    bool Active() const { return active_; }
    // Reads what was typed since the last call and feeds it to the input system; true when Q was pressed.
    bool Poll(engine::InputSystem& input);

private:
    using Clock = std::chrono::steady_clock;
    void Push(engine::Vector2 direction);

    bool active_ = false;
    termios saved_{};
    engine::Vector2 held_{0, 0};
    Clock::time_point heldUntil_{};
    bool spaceDown_ = false;
    engine::Ref<engine::Joystick> joystick_;
};

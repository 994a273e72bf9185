/*
 * Puts the terminal into a mode where single key presses can be read without waiting, and turns
 * them into joystick axes and Space presses. The constructor saves the old settings and the
 * destructor restores them. In between, Poll is meant to be called once per frame: it drains the
 * typed bytes, Push notes a direction with its expiry time, and the direction still in force goes
 * to the joystick.
 */
#include "app/terminal_controls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "engine/core/scene_query.h"
#include "engine/input/input_system.h"
#include "engine/input/joystick.h"
#include "engine/input/key_code.h"

namespace {
// First repeats of a held key come after the terminal's repeat delay, so the hold outlasts it.
constexpr auto kHold = std::chrono::milliseconds(600);
}  // namespace

TerminalControls::TerminalControls(bool enabled) {
    if (!enabled || !isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &saved_) != 0) return;
    termios raw = saved_;
    // Without ICANON keys arrive at once instead of after Enter. ISIG stays as it was, so Ctrl+C
    // can still raise the interrupt signal.
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    // Zero for both VMIN and VTIME makes read return immediately, even with nothing typed, so
    // polling does not stall the frame.
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) != 0) return;
    active_ = true;
    std::fprintf(stderr, "Controls: arrows or W A S D steer, Space jumps, Q quits.\n");
}

TerminalControls::~TerminalControls() {
    if (active_) tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
}

void TerminalControls::Push(engine::Vector2 direction) {
    held_ = direction;
    heldUntil_ = Clock::now() + kHold;
}

bool TerminalControls::Poll(engine::InputSystem& input) {
    if (!active_) return false;
    // Space is released one poll after its press, which leaves it down for the frame in between.
    if (spaceDown_) {
        input.ReleaseKey(engine::KeyCode::Space);
        spaceDown_ = false;
    }
    char buffer[64];
    const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    bool quit = false;
    for (ssize_t i = 0; i < n; ++i) {
        const char c = buffer[i];
        // Arrow keys arrive as ESC [ A..D.
        if (c == '\x1b' && i + 2 < n && buffer[i + 1] == '[') {
            switch (buffer[i + 2]) {
                case 'A': Push({0, 1}); break;
                case 'B': Push({0, -1}); break;
                case 'C': Push({1, 0}); break;
                case 'D': Push({-1, 0}); break;
                default: break;
            }
            i += 2;
            continue;
        }
        switch (c) {
            case 'w': case 'W': Push({0, 1}); break;
            case 's': case 'S': Push({0, -1}); break;
            case 'd': case 'D': Push({1, 0}); break;
            case 'a': case 'A': Push({-1, 0}); break;
            case ' ':
                input.PressKey(engine::KeyCode::Space);
                spaceDown_ = true;
                break;
            case 'q': case 'Q': quit = true; break;
            default: break;
        }
    }
    if (Clock::now() >= heldUntil_) held_ = {0, 0};
    // Looked up again whenever the reference is empty, for instance before a joystick exists.
    if (!joystick_) joystick_ = engine::FindObjectOfType<engine::Joystick>();
    if (engine::Joystick* joystick = joystick_.Get()) joystick->SetAxes(held_.x, held_.y);
    return quit;
}

/*
 * Keeps one set of held keys and two copies of the press and release edges, which differ only in
 * when they are cleared: BeginFrame for frame readers, EndFixedStep for fixed-step readers.
 */
#include "engine/input/keyboard_state.h"

namespace engine {

void KeyboardState::BeginFrame() {
    frameDown_.reset();
    frameUp_.reset();
}

void KeyboardState::Apply(KeyCode key, bool down) {
    const std::size_t i = Index(key);
    // The comparison with the held state drops repeated presses. A press and release within one
    // frame leave both edges set while Held() reads false.
    if (i >= KeyCodeCount || held_.test(i) == down) return;
    held_.set(i, down);
    if (down) {
        frameDown_.set(i);
        fixedDown_.set(i);
    } else {
        frameUp_.set(i);
        fixedUp_.set(i);
    }
}

void KeyboardState::EndFixedStep() {
    fixedDown_.reset();
    fixedUp_.reset();
}

bool KeyboardState::Held(KeyCode key) const {
    const std::size_t i = Index(key);
    return i < KeyCodeCount && held_.test(i);
}

bool KeyboardState::WentDown(KeyCode key, InputView view) const {
    const std::size_t i = Index(key);
    if (i >= KeyCodeCount) return false;
    return view == InputView::FixedStep ? fixedDown_.test(i) : frameDown_.test(i);
}

bool KeyboardState::WentUp(KeyCode key, InputView view) const {
    const std::size_t i = Index(key);
    if (i >= KeyCodeCount) return false;
    return view == InputView::FixedStep ? fixedUp_.test(i) : frameUp_.test(i);
}

}  // namespace engine

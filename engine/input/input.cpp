/*
 * Answers game code's input questions by forwarding them to the InputSystem, which is looked up
 * again on each call. Key and button edges also pass the view of the running part of the frame,
 * chosen by CurrentView; held states, axes and the pointer do not depend on it.
 */
#include "engine/input/input.h"

#include "engine/core/engine.h"
#include "engine/input/input_system.h"

namespace engine {
namespace {
// Without an engine this falls back to the frame view.
InputView CurrentView() {
    Engine* engine = Engine::CurrentOrNull();
    return engine && engine->Time().inFixedStep ? InputView::FixedStep : InputView::Frame;
}
}  // namespace

bool Input::GetKey(KeyCode key) {
    const InputSystem* input = InputSystem::Find();
    return input && input->Keyboard().Held(key);
}

bool Input::GetKeyDown(KeyCode key) {
    const InputSystem* input = InputSystem::Find();
    return input && input->Keyboard().WentDown(key, CurrentView());
}

bool Input::GetKeyUp(KeyCode key) {
    const InputSystem* input = InputSystem::Find();
    return input && input->Keyboard().WentUp(key, CurrentView());
}

float Input::GetAxis(std::string_view name) {
    InputSystem* input = InputSystem::Find();
    return input ? input->Axis(name) : 0.0f;
}

bool Input::GetPointer() {
    const InputSystem* input = InputSystem::Find();
    return input && input->Pointer().Held();
}

// Takes no view, unlike the key edges, so a fixed step and a frame handler in the same frame get
// the same answer.
bool Input::GetPointerDown() {
    const InputSystem* input = InputSystem::Find();
    return input && input->Pointer().WentDown();
}

bool Input::GetPointerUp() {
    const InputSystem* input = InputSystem::Find();
    return input && input->Pointer().WentUp();
}

Vector2 Input::PointerPosition() {
    const InputSystem* input = InputSystem::Find();
    return input ? input->Pointer().Position() : Vector2{0, 0};
}

bool Input::GetButtonDown(std::string_view name) {
    InputSystem* input = InputSystem::Find();
    if (!input) return false;
    const std::optional<KeyCode> key = input->ButtonKey(name);
    // A name without a key gives an empty optional and reads as not pressed; InputSystem logs an
    // error the first time it meets that name.
    return key && input->Keyboard().WentDown(*key, CurrentView());
}

Vector3 Input::MousePosition() {
    const InputSystem* input = InputSystem::Find();
    if (!input) return Vector3::Zero();
    const Vector2 p = input->Pointer().Position();
    return {p.x, p.y, 0.0f};
}

bool Input::GetMouseButton(int button) {
    const InputSystem* input = InputSystem::Find();
    return input && button == 0 && input->Pointer().Held();
}

}  // namespace engine

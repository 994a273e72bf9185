/*
 * Tracks the primary pointer once per frame in OnFrame and leaves the results in fields that the
 * accessors scale on reading. Press, hold and release are handled in that order, then the decay
 * runs.
 */
#include "periphery/legacy/input_manager.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace gameplay {

engine::Vector3 InputManager::RatioDrag() const {
    // Screen sizes are at least one pixel, so the division is always defined.
    const float width = static_cast<float>(engine::Screen::Current().width) * kRatioWidth;
    // On a screen 1000 pixels wide, a 200 pixel movement gives 200 / 800 = 0.25; y is divided by
    // the width too.
    return m_DeltaDrag / width;
}

bool InputManager::IsInputDown() { return engine::Input::GetPointer(); }

engine::Vector3 InputManager::TouchPosition() {
    const engine::Vector2 p = engine::Input::PointerPosition();
    return {p.x, p.y, 0};
}

void InputManager::OnFrame() {
    const engine::Vector3 pointer = TouchPosition();
    if (engine::Input::GetPointerDown()) {
        // Setting both positions to the pointer makes a new drag start from zero instead of
        // jumping from the previous touch.
        m_InputDownPosition = pointer;
        m_LastInputPosition = pointer;
    }
    if (engine::Input::GetPointer()) {
        m_Drag = pointer - m_InputDownPosition;
        m_DeltaDrag = pointer - m_LastInputPosition;
        m_DampedDrag += m_DeltaDrag * m_Sensitivity;
        m_LastInputPosition = pointer;
    }
    if (engine::Input::GetPointerUp()) m_DeltaDrag = {0, 0, 0};
    m_Drag = m_Drag * kDecay;
    m_DampedDrag = m_DampedDrag * kDecay;
}

}  // namespace gameplay

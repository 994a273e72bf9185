#pragma once
// Drag measures of the primary pointer, updated every frame: the drag from where the pointer went down, the
// movement since the last frame, and a damped drag that sums the movements and decays. Drag and damped drag
// decay by kDecay every frame, held or not.
#include <string_view>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "library/singleton.h"

namespace gameplay {

class InputManager : public studio::HalvexSingleton::Singleton<InputManager> {
public:
    static constexpr std::string_view kTypeName = "InputManager";
    static constexpr float kDecay = 0.9f;
    // RatioDrag's share of the screen width that counts as a whole drag.
    static constexpr float kRatioWidth = 0.8f;

    float m_Sensitivity = 1;
    engine::Vector3 m_Drag;
    engine::Vector3 m_DampedDrag;
    engine::Vector3 m_DeltaDrag;
    engine::Vector3 m_LastInputPosition;
    engine::Vector3 m_InputDownPosition;

    engine::Vector3 Drag() const { return m_Drag * m_Sensitivity; }
    engine::Vector3 DampedDrag() const { return m_DampedDrag * m_Sensitivity; }
    engine::Vector3 DeltaDrag() const { return m_DeltaDrag * m_Sensitivity; }
    // The frame's movement as a share of 0.8 screen widths, without the sensitivity.
    engine::Vector3 RatioDrag() const;
    static bool IsInputDown();
    static engine::Vector3 TouchPosition();

protected:
    void OnFrame() override;
};

}  // namespace gameplay

/*
 * A press records the gap between pointer and target, and OnFrame places the target at the pointer
 * minus that gap while the drag flag is set. Pointer (110, 50) on a target at (100, 40) stores
 * (10, 10); moving to (150, 60) puts it at (140, 50).
 */
#include "periphery/environment/drag_and_drop.h"

#include "engine/input/input.h"

namespace gameplay {

void DragAndDrop::OnPointerDown() {
    m_bIsDraging = true;
    const engine::Vector3 pointer = engine::Input::MousePosition();
    const engine::SceneObject* target = dragTarget.Get();
    const engine::Vector3 at = target ? target->GetTransform().Position() : engine::Vector3::Zero();
    m_v2Offset = {pointer.x - at.x, pointer.y - at.y};
    if (OnDragDown) OnDragDown();
}

void DragAndDrop::OnPointerUp() {
    m_bIsDraging = false;
    if (OnDragUp) OnDragUp();
}

void DragAndDrop::OnForcePointerDown(const engine::Vector3& _offset) {
    OnPointerDown();
    // Must follow OnPointerDown, which writes its own offset; OnDragDown has already run by now.
    m_v2Offset = {_offset.x, _offset.y};
}

void DragAndDrop::OnFrame() {
    if (!m_bIsDraging) return;
    engine::SceneObject* target = dragTarget.Get();
    if (!target) return;
    const engine::Vector3 pointer = engine::Input::MousePosition();
    target->GetTransform().SetPosition({pointer.x - m_v2Offset.x, pointer.y - m_v2Offset.y, 0});
}

}  // namespace gameplay

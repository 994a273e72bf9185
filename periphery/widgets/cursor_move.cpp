/*
 * Places, turns and recolours the node from input polled every frame.
 */
#include "periphery/widgets/cursor_move.h"

#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"

namespace gameplay {

void CursorMove::OnFrame() {
    using engine::Input;
    const engine::Vector3 pointer = Input::MousePosition();
    engine::Transform& node = GetTransform();
    // With x = 10 and y = 5, a pointer at (200, 100) puts the node at (210, 95, 0).
    node.SetPosition({pointer.x + x, pointer.y - y, 0});
    node.SetEulerAngles({0, 0, Input::GetMouseButton(0) ? kPressedTilt : 0.0f});
    if (engine::Image* image = GetComponent<engine::Image>())
        image->SetColor(c[Input::GetKey(engine::KeyCode::Space) ? 1 : 0]);
}

}  // namespace gameplay

#pragma once
// Drags an interface element with the pointer: a press grabs it where the pointer is, the element then follows
// the pointer keeping that grab offset, and a release lets go.
#include <functional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace gameplay {

class DragAndDrop : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "DragAndDrop";

    std::function<void()> OnDragDown;
    std::function<void()> OnDragUp;
    engine::Ref<engine::SceneObject> dragTarget;
    bool m_bIsDraging = false;
    engine::Vector2 m_v2Offset;

    // Pointer events, from the interface's pointer dispatch.
    void OnPointerDown();
    void OnPointerUp();
    // A press as the pointer would make it, then the grab offset set to (_offset x, _offset y).
    void OnForcePointerDown(const engine::Vector3& _offset);
    void OnForcePointerUp() { OnPointerUp(); }

protected:
    void OnFrame() override;
};

}  // namespace gameplay

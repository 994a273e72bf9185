/*
 * Measures the content height and top edge once in OnStart, then ResizeLayout works from those two
 * values whenever it is called. Before OnStart has found the rect, ResizeLayout does nothing.
 */
#include "periphery/environment/dynamic_vertical_layout.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace gameplay {

void DynamicVerticalLayout::OnStart() {
    verticalLayoutGroup = GetComponent<engine::LayoutGroup>();
    layoutRectTransform = GetComponent<engine::RectTransform>();
    const engine::RectTransform* rect = layoutRectTransform.Get();
    if (!rect) {
        engine::Log::Error("DynamicVerticalLayout on " + Owner()->Path() + ": no rect to resize.");
        return;
    }
    initialHeight = rect->Rect().height - Padding();
    // Adding half the height treats the position as the rect's centre; ResizeLayout subtracts half
    // the new height on the same assumption.
    topPositionY = GetTransform().Position().y + rect->Rect().height * 0.5f;
    ResizeLayout();
}

float DynamicVerticalLayout::Padding() const {
    const engine::LayoutGroup* group = verticalLayoutGroup.Get();
    return group ? static_cast<float>(group->GetPadding().top + group->GetPadding().bottom) : 0.0f;
}

void DynamicVerticalLayout::ResizeLayout() {
    engine::RectTransform* rect = layoutRectTransform.Get();
    if (!rect) return;
    const auto& children = GetTransform().Children();
    float sum = 0;
    for (size_t i = 1; i < children.size(); ++i)
        if (const auto* child = children[i]->Owner().GetComponent<engine::RectTransform>()) sum += child->Rect().height;
    // Leaving out the header, n children have n - 2 gaps: four children with three counted heights
    // of 50 and spacing 10 give 150 + 20 = 170. With only a header this is -10, and the max below
    // falls back on initialHeight.
    sum += spacing * (static_cast<float>(children.size()) - 2.0f);
    // The padding is added back, so that the children fit inside it and a layout that needs no more room keeps
    // its height at start.
    const float height = std::max(initialHeight, sum) + Padding();
    const engine::Vector2 size = rect->SizeDelta();
    // The size delta is relative to the anchors, so it is changed by the height difference instead
    // of being set to the height.
    rect->SetSizeDelta({size.x, size.y + height - rect->Rect().height});
    const engine::Vector3 at = GetTransform().Position();
    GetTransform().SetPosition({at.x, topPositionY - height * 0.5f, 0});
}

}  // namespace gameplay

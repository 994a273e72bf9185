/*
 * Works out element rectangles one level at a time, from the outermost canvas down, and turns them
 * into window pixels. CanvasRect climbs the parents to that canvas and applies ChildRect once per
 * level on the way back; ChildRect picks a layout-group slot or anchor placement and then applies
 * the node's scale. ScreenRect puts the result through the scale and origin that ScreenMapping
 * finds for the whole canvas. Rectangles are not kept between calls, so a walk down a tree can
 * hand ChildRect the one it already has.
 */
#include "engine/ui/ui_geometry.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

constexpr float kWorldUnitsPerCanvasPixel = 0.01f;

// ChildRect asks this of the child and GroupSlot of its siblings; with two different tests a child
// could be sent to a group whose loop passes over it.
bool TakesPart(const SceneObject& object) {
    if (!object.ActiveSelf() || !object.GetComponent<RectTransform>()) return false;
    const auto* element = object.GetComponent<LayoutElement>();
    return !(element && element->IgnoreLayout());
}

Vector2 PreferredSize(const SceneObject& object, const RectTransform& rect) {
    Vector2 size = rect.SizeDelta();
    if (const auto* element = object.GetComponent<LayoutElement>()) {
        // A negative preferred size leaves the size delta in force, separately for each axis; zero
        // is taken as a real size.
        if (element->PreferredWidth() >= 0) size.x = element->PreferredWidth();
        if (element->PreferredHeight() >= 0) size.y = element->PreferredHeight();
    }
    return size;
}

// The slot of `child` in its parent's layout group: rows from the top, columns from the left, or a grid of
// the first member's size filled row by row.
Rect GroupSlot(const Rect& parentRect, const LayoutGroup& group, const SceneObject& parent, const SceneObject& child) {
    const LayoutGroup::Padding& pad = group.GetPadding();
    const Rect inner{parentRect.x + pad.left, parentRect.y + pad.bottom, parentRect.width - pad.left - pad.right,
                     parentRect.height - pad.top - pad.bottom};
    const Transform& node = parent.GetTransform();
    float along = 0.0f;
    int index = 0;
    Vector2 cell{0, 0};
    for (int i = 0; i < node.ChildCount(); ++i) {
        const SceneObject& sibling = node.GetChild(i)->Owner();
        if (!TakesPart(sibling)) continue;
        const Vector2 size = PreferredSize(sibling, *sibling.GetComponent<RectTransform>());
        if (index == 0) cell = size;
        if (&sibling == &child) {
            switch (group.GetAxis()) {
                case LayoutGroup::Axis::Vertical:
                    // Canvas y runs upward, so slots are measured down from the top edge: with an
                    // inner height of 100, spacing 5 and heights 20 and 30, the first starts 80
                    // above the inner bottom and the second 100 - 25 - 30 = 45.
                    return {inner.x, inner.y + inner.height - along - size.y, inner.width, size.y};
                case LayoutGroup::Axis::Horizontal: return {inner.x + along, inner.y, size.x, inner.height};
                case LayoutGroup::Axis::Grid: {
                    const float step = cell.x + group.Spacing();
                    // The last column has no gap after it, so one spacing is added to the width:
                    // 320 wide with cells of 100 and spacing 10 gives 330 / 110 = 3 columns. A
                    // step of zero or less means one column.
                    int columns = step > 0 ? static_cast<int>((inner.width + group.Spacing()) / step) : 1;
                    if (columns < 1) columns = 1;
                    const int row = index / columns, column = index % columns;
                    return {inner.x + column * step, inner.y + inner.height - (row + 1) * cell.y - row * group.Spacing(),
                            cell.x, cell.y};
                }
            }
        }
        along += (group.GetAxis() == LayoutGroup::Axis::Horizontal ? size.x : size.y) + group.Spacing();
        ++index;
    }
    return parentRect;
}

const LayoutGroup* EnabledGroup(const SceneObject& object) {
    const auto* group = object.GetComponent<LayoutGroup>();
    return group && group->Enabled() ? group : nullptr;
}

// The pivot point stays where it is and the edges move about it: {0, 0, 100, 50} with pivot (0.5,
// 0.5) and scale 2 becomes {-50, -25, 200, 100}.
Rect Scaled(const Rect& rect, Vector2 pivot, const Vector3& scale) {
    if (scale.x == 1.0f && scale.y == 1.0f) return rect;
    const Vector2 at{rect.x + rect.width * pivot.x, rect.y + rect.height * pivot.y};
    return {at.x - rect.width * pivot.x * scale.x, at.y - rect.height * pivot.y * scale.y, rect.width * scale.x,
            rect.height * scale.y};
}

}  // namespace

const Canvas* UiGeometry::CanvasOf(const SceneObject& object) {
    const Canvas* outermost = nullptr;
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (const auto* canvas = o->GetComponent<Canvas>()) outermost = canvas;
    return outermost;
}

Rect UiGeometry::CanvasArea(const Canvas& canvas) { return {Vector2::Zero(), canvas.Size()}; }

Rect UiGeometry::ChildRect(const Rect& parentRect, const SceneObject& child) {
    const auto* rect = child.GetComponent<RectTransform>();
    if (!rect) return parentRect;
    const SceneObject* parent = child.Parent();
    if (const LayoutGroup* group = parent ? EnabledGroup(*parent) : nullptr; group && TakesPart(child))
        return Scaled(GroupSlot(parentRect, *group, *parent, child), rect->Pivot(), child.GetTransform().LocalScale());
    const Vector2 low = parentRect.Min() + Vector2::Scale(parentRect.Size(), rect->AnchorMin());
    const Vector2 high = parentRect.Min() + Vector2::Scale(parentRect.Size(), rect->AnchorMax());
    // Anchors that coincide leave the size delta as the size; anchors apart add the stretch
    // between them. In a parent 400 wide, anchors 0 and 1 with a delta of -20, pivot 0.5 and no
    // offset give a width of 380 starting at x 10.
    const Vector2 size = (high - low) + rect->SizeDelta();
    const Vector2 pivotAt = low + Vector2::Scale(high - low, rect->Pivot()) + rect->AnchoredPosition();
    const Rect placed{pivotAt - Vector2::Scale(size, rect->Pivot()), size};
    return Scaled(placed, rect->Pivot(), child.GetTransform().LocalScale());
}

std::optional<Rect> UiGeometry::CanvasRect(const SceneObject& object) {
    if (const auto* canvas = object.GetComponent<Canvas>(); canvas && CanvasOf(object) == canvas)
        return CanvasArea(*canvas);
    const SceneObject* parent = object.Parent();
    if (!parent) return std::nullopt;
    const std::optional<Rect> parentRect = CanvasRect(*parent);
    if (!parentRect) return std::nullopt;
    return ChildRect(*parentRect, object);
}

std::optional<UiGeometry::ToScreen> UiGeometry::ScreenMapping(const Canvas& canvas) {
    const Screen& screen = Screen::Current();
    if (!canvas.InWorld()) return ToScreen{canvas.ScaleFactor(), 0.0f, static_cast<float>(screen.height)};
    const Camera* camera = Camera::Main();
    if (!camera || !canvas.Owner()) return std::nullopt;
    const Transform& node = canvas.GetTransform();
    const Vector3 centre = node.Position();
    const Vector3 at = camera->WorldToScreenPoint(centre);
    // Written as a negation so that a NaN depth is turned away too.
    if (!(at.z > 0.0f)) return std::nullopt;
    const float worldWidth = canvas.PixelSize().x * kWorldUnitsPerCanvasPixel * node.LossyScale().x;
    // The width is laid along the camera's right, not the canvas's own, so a canvas turned
    // sideways to the camera is not measured as narrower.
    const Vector3 side = camera->WorldToScreenPoint(centre + camera->GetTransform().Right() * worldWidth);
    const float pixels = (Vector2{side.x, side.y} - Vector2{at.x, at.y}).Magnitude();
    const Vector2 area = canvas.Size();
    if (!(pixels > 0.0f) || !(area.x > 0.0f)) return std::nullopt;
    const float scale = pixels / area.x;
    // Steps from the projected centre to the lower-left corner and flips y: centre (400, 300) on a
    // screen 600 high, with an area of 200 by 100 at scale 0.5, gives the origin (350, 325).
    return ToScreen{scale, at.x - area.x * 0.5f * scale, static_cast<float>(screen.height) - at.y + area.y * 0.5f * scale};
}

std::optional<Rect> UiGeometry::ScreenRect(const SceneObject& object) {
    const Canvas* canvas = CanvasOf(object);
    if (!canvas) return std::nullopt;
    const std::optional<Rect> rect = CanvasRect(object);
    const std::optional<ToScreen> mapping = ScreenMapping(*canvas);
    if (!rect || !mapping) return std::nullopt;
    return mapping->Apply(*rect);
}

}  // namespace engine

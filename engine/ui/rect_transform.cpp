/*
 * Turns anchors, size, pivot and position into rectangles on demand, with nothing cached. Rect()
 * asks ParentRect(), which asks the parent element's Rect(), and so on up to a root element, whose
 * space comes from a canvas or the screen.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/scene_object.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// Null both without a parent and when the parent has no RectTransform; either way the element
// counts as a root.
const RectTransform* ParentElement(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

// The nearest canvas on the object or above it, active or not.
const Canvas* NearestCanvas(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (const auto* canvas = o->GetComponent<Canvas>()) return canvas;
    return nullptr;
}

// Without a canvas, one screen pixel counts as one layout unit.
Vector2 CanvasArea(const SceneObject& object) {
    if (const Canvas* canvas = NearestCanvas(object)) return canvas->Size();
    const Screen& screen = Screen::Current();
    return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

}  // namespace

Vector2 RectTransform::OffsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }

// With size 100, pivot 0.5 and position 0, the offset is -50. Setting -30 makes the change 20, the
// size 80 and the position 10, so OffsetMax() stays 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vector2 offset) {
    const Vector2 change = offset - OffsetMin();
    sizeDelta_ -= change;
    anchoredPosition_ += Vector2::Scale(change, Vector2::One() - pivot_);
}

Vector2 RectTransform::OffsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

// The pivot moves by its own fraction of the change, which is what holds OffsetMin() still.
void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 change = offset - OffsetMax();
    sizeDelta_ += change;
    anchoredPosition_ += Vector2::Scale(change, pivot_);
}

Vector3 RectTransform::LocalEulerAngles() const { return GetTransform().LocalEulerAngles(); }

void RectTransform::SetLocalEulerAngles(const Vector3& degrees) { GetTransform().SetLocalEulerAngles(degrees); }

const Canvas* RectTransform::RootCanvas() const {
    if (!Owner() || ParentElement(*Owner())) return nullptr;
    return Owner()->GetComponent<Canvas>();
}

engine::Rect RectTransform::ParentRect() const {
    if (!Owner()) return {};
    if (const RectTransform* parent = ParentElement(*Owner())) return parent->Rect();
    return {Vector2::Zero(), CanvasArea(*Owner())};
}

engine::Rect RectTransform::Rect() const {
    if (const Canvas* canvas = RootCanvas()) {
        const Vector2 size = canvas->Size();
        return {-Vector2::Scale(size, pivot_), size};
    }
    const engine::Rect parent = ParentRect();
    // Equal anchors span nothing and leave sizeDelta_ alone; anchors 0 and 1 in a parent 200 wide,
    // with a sizeDelta_ of -20, give 180.
    const Vector2 size = Vector2::Scale(parent.Size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-Vector2::Scale(size, pivot_), size};
}

Vector2 RectTransform::PositionInParent() const {
    if (const Canvas* canvas = RootCanvas()) return Vector2::Scale(canvas->Size(), pivot_);
    // A parent 200 wide with pivot 0.5 starts at -100, so anchors 0.25 and 0.75 fall at -50 and
    // 50, and a pivot of 0.5 lands at 0 before anchoredPosition_ is added.
    const engine::Rect parent = ParentRect();
    const Vector2 low = parent.Min() + Vector2::Scale(parent.Size(), anchorMin_);
    const Vector2 high = parent.Min() + Vector2::Scale(parent.Size(), anchorMax_);
    return low + Vector2::Scale(high - low, pivot_) + anchoredPosition_;
}

}  // namespace engine

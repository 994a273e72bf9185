#pragma once
// The layout rectangle of an interface element, kept beside its object's node.
//
// The element is laid out in its parent's rectangle (or, at the root, in its canvas's area, in layout units):
// the anchors mark fractions of that rectangle, sizeDelta is what the element adds to the span between them,
// and anchoredPosition places the pivot relative to the anchor point (the anchors' span at the pivot's
// fraction). Rect() is in the element's own space: its corner relative to the pivot, and its size. A canvas's
// own rectangle, at the root, is the canvas area whatever its anchors and size.
// Rotation and scale stay on the node (LocalEulerAngles reads and writes it).
#include "engine/core/component.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
public:
    static constexpr std::string_view kTypeName = "RectTransform";

    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 position) { anchoredPosition_ = position; }
    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor) { anchorMin_ = anchor; }
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor) { anchorMax_ = anchor; }
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { pivot_ = pivot; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size) { sizeDelta_ = size; }

    // The lower-left and upper-right corners relative to their anchors. Setting one keeps the other corner.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 offset);

    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    engine::Rect Rect() const;
    // The rectangle this element is laid out in, in its parent's space.
    engine::Rect ParentRect() const;
    // The pivot's place in the parent's space.
    Vector2 PositionInParent() const;

private:
    // The canvas this element is the root of, if it is one.
    const Canvas* RootCanvas() const;

    Vector2 anchoredPosition_{0.0f, 0.0f};
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine

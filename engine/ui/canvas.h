#pragma once
// The root of an interface: the area in pixels that its layout rectangles divide, and the factor from layout
// units to pixels. The area is the screen's unless set (a canvas placed in the world has its own).
#include <optional>

#include "engine/core/component.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"

namespace engine {

class Canvas : public Component {
public:
    static constexpr std::string_view kTypeName = "Canvas";

    Vector2 PixelSize() const;
    // (0, 0) to the pixel size.
    engine::Rect PixelRect() const { return {Vector2::Zero(), PixelSize()}; }
    void SetPixelSize(Vector2 size) { pixelSize_ = size; }
    void UseScreenSize() { pixelSize_.reset(); }
    // A canvas with an area of its own is placed in the world (a creature's health panel); one that takes the
    // screen's is part of the screen's interface.
    bool InWorld() const { return pixelSize_.has_value(); }

    // Pixels per layout unit. A value that is not positive is refused with an error. With a reference
    // resolution the factor follows the pixel size instead: the reference area shrunk or grown to fit inside it,
    // so an interface laid out for the reference keeps its anchored elements on a window of any shape.
    float ScaleFactor() const;
    void SetScaleFactor(float factor);
    void SetReferenceResolution(Vector2 reference);
    // The pixel size in layout units: what a root layout rectangle fills.
    Vector2 Size() const { return PixelSize() / ScaleFactor(); }

    // Canvases with higher orders draw (and take clicks) above lower ones.
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

private:
    std::optional<Vector2> pixelSize_;
    float scaleFactor_ = 1.0f;
    std::optional<Vector2> reference_;
    int sortingOrder_ = 0;
};

}  // namespace engine

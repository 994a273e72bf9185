#pragma once
// Where interface elements are: in their canvas's layout space and on the screen.
//
// Canvas space has its origin at the canvas's lower-left corner, in layout units. An element with a layout
// rectangle is placed in its parent's rectangle by its anchors, pivot, size and position, or, when its parent
// has an enabled LayoutGroup, in the next slot of that group; its node's scale grows it about its pivot. An
// object without a layout rectangle covers its parent's rectangle.
//
// Screen rectangles are in window pixels from the top-left corner (the frame of pointer events): a screen canvas
// covers the screen at its scale factor; a canvas in the world is centred where the main camera projects its
// object, one canvas pixel being a hundredth of a world unit at the node's scale. Elements outside any canvas,
// and canvases in the world without a main camera or behind it, have no screen rectangle.
#include <optional>

#include "engine/math/rect.h"

namespace engine {

class Canvas;
class SceneObject;

class UiGeometry {
public:
    // The canvas whose layout space `object` is in: the outermost one on it or above it (a canvas inside another
    // is laid out as one of its elements).
    static const Canvas* CanvasOf(const SceneObject& object);
    // The rectangle of a canvas's own object in its space: its whole area.
    static Rect CanvasArea(const Canvas& canvas);
    // The rectangle of `child` given its parent's rectangle, both in canvas space.
    static Rect ChildRect(const Rect& parentRect, const SceneObject& child);
    static std::optional<Rect> CanvasRect(const SceneObject& object);

    // Maps canvas space to the screen for one canvas; empty for a canvas in the world that cannot be seen.
    struct ToScreen {
        float scale = 1.0f;
        float originX = 0.0f;  // screen x of the canvas's lower-left corner
        float originY = 0.0f;  // screen y (from the top) of the canvas's lower-left corner
        Rect Apply(const Rect& canvasRect) const {
            return {originX + canvasRect.x * scale, originY - (canvasRect.y + canvasRect.height) * scale,
                    canvasRect.width * scale, canvasRect.height * scale};
        }
    };
    static std::optional<ToScreen> ScreenMapping(const Canvas& canvas);
    static std::optional<Rect> ScreenRect(const SceneObject& object);
};

}  // namespace engine

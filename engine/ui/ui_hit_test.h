#pragma once
// Which interface element the pointer is over: the topmost, in drawing order (see UiDrawOrder), among active
// elements that take the pointer (an enabled image that is a raycast target, or an enabled button) and whose
// screen rectangle (see UiGeometry) holds the point. Elements governed by a canvas group that does not block
// clicks or faded out to nothing are passed through, as are inactive objects and everything under them. The control is the nearest
// button on the element or above it, interactable or not; an element without one (a popup's backdrop) still
// stops the pointer from reaching what lies beneath.
#include "engine/math/vector2.h"

namespace engine {

class Button;
class SceneObject;

struct UiHit {
    SceneObject* element = nullptr;
    Button* control = nullptr;
};

class UiHitTest {
public:
    // `point` in window pixels from the top-left corner.
    static UiHit At(Vector2 point);
};

}  // namespace engine

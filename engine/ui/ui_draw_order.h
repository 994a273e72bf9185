#pragma once
// The order interfaces are drawn in, which is also the order they take the pointer in, from the top down:
// the outermost canvases on active objects, lowest sorting order first (ties in scene order), each drawn as its
// hierarchy, a parent before its children and children in their order.
#include <vector>

namespace engine {

class Canvas;

class UiDrawOrder {
public:
    // Fills `out` (cleared first) with the enabled outermost canvases on active objects, in drawing order.
    static void Canvases(std::vector<const Canvas*>& out);
};

}  // namespace engine

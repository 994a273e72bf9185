#pragma once
// Draws the mesh of its object's MeshFilter with its materials.
#include "engine/render/renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    static constexpr std::string_view kTypeName = "MeshRenderer";
};

}  // namespace engine

#pragma once
// The primitive meshes of the world, made in code: positions, normals and triangle indices of each MeshKind, with
// the extents described in world_draw_list.h. Flat faces (the box's sides, the cylinder's caps) have vertices of
// their own, so that each keeps its normal. Every triangle turns counter-clockwise seen from the side its
// normals face (outside, for the closed meshes; above, for the quad). Made once when the renderer starts.
#include <cstdint>
#include <vector>

#include "view/world_draw_list.h"

namespace view {

struct PrimitiveMesh {
    std::vector<float> positions;  // x, y, z per vertex
    std::vector<float> normals;    // x, y, z per vertex, of length 1
    std::vector<std::uint16_t> indices;
};

PrimitiveMesh MakePrimitiveMesh(MeshKind kind);

}  // namespace view

// The primitive meshes wind every triangle towards the outside, so that the renderer can cull back faces.
#include "view/primitive_meshes.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using view::MeshKind;

using Vec = std::array<float, 3>;

Vec VertexOf(const view::PrimitiveMesh& mesh, std::uint16_t index) {
    // Positions lie in one flat array, three floats to a vertex, so index 2 starts at float 6.
    const std::size_t at = std::size_t{index} * 3;
    return {mesh.positions[at], mesh.positions[at + 1], mesh.positions[at + 2]};
}

// The counter-clockwise normal of triangle t (not of unit length) and its centre.
void Face(const view::PrimitiveMesh& mesh, std::size_t t, Vec& normal, Vec& centre) {
    // t is an offset into the index list, not a triangle number: the second triangle starts at t =
    // 3, and the callers step by three.
    const Vec a = VertexOf(mesh, mesh.indices[t]), b = VertexOf(mesh, mesh.indices[t + 1]),
              c = VertexOf(mesh, mesh.indices[t + 2]);
    const Vec e1{b[0] - a[0], b[1] - a[1], b[2] - a[2]}, e2{c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    // The cross product e1 x e2. For corners (0,0,0), (1,0,0), (0,1,0) it gives (0,0,1), which
    // points at a viewer who sees them run counter-clockwise; its length is twice the triangle's
    // area.
    normal = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0]};
    for (int axis = 0; axis < 3; ++axis) centre[axis] = (a[axis] + b[axis] + c[axis]) / 3.0f;
}

TEST(PrimitiveMeshes, EveryTriangleOfAClosedMeshTurnsCounterClockwiseSeenFromOutside) {
    for (const MeshKind kind : {MeshKind::Box, MeshKind::Sphere, MeshKind::Cylinder}) {
        const view::PrimitiveMesh mesh = view::MakePrimitiveMesh(kind);
        ASSERT_FALSE(mesh.indices.empty());
        int inward = 0;
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            Vec normal, centre;
            Face(mesh, t, normal, centre);
            const float area2 = normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2];
            // A triangle whose corners coincide has a zero normal, and the <= 0 test below would
            // count it as inward.
            if (area2 < 1e-12f) continue;  // the sphere's poles
            // From the origin inside a convex mesh, a face's centre lies in the outward direction,
            // so an outward normal has a positive dot product with it. A mesh that did not
            // surround the origin could not be judged this way.
            if (normal[0] * centre[0] + normal[1] * centre[1] + normal[2] * centre[2] <= 0.0f) ++inward;
        }
        EXPECT_EQ(inward, 0) << "mesh kind " << static_cast<int>(kind);
    }
}

TEST(PrimitiveMeshes, TheQuadTurnsCounterClockwiseSeenFromAbove) {
    const view::PrimitiveMesh mesh = view::MakePrimitiveMesh(MeshKind::Quad);
    ASSERT_EQ(mesh.indices.size(), 6u);
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        Vec normal, centre;
        Face(mesh, t, normal, centre);
        // Only the sign of y matters, as the normal's length follows the triangle's area.
        EXPECT_GT(normal[1], 0.0f);
    }
}

}  // namespace

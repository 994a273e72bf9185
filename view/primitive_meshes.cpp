/*
 * Builds unit-sized shapes centred on the origin, with positions, normals and triangle indices.
 * Each builder lists its triangles in whatever winding is handy, and FacingOut then corrects them
 * against the normals, so a new shape needs right normals but not a right winding. Vertices are
 * repeated wherever neighbouring faces need different normals.
 */
#include "view/primitive_meshes.h"

#include <cmath>
#include <utility>

namespace view {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kRings = 10;
constexpr int kSegments = 16;

void Vertex(PrimitiveMesh& mesh, float x, float y, float z, float nx, float ny, float nz) {
    mesh.positions.insert(mesh.positions.end(), {x, y, z});
    mesh.normals.insert(mesh.normals.end(), {nx, ny, nz});
}
// The index the next vertex will get, so it is read before a face's vertices are added. Indices
// are 16 bits wide, which limits a mesh to 65536 vertices; the sphere, the largest here, has 11 *
// 17 = 187.
std::uint16_t Count(const PrimitiveMesh& mesh) { return static_cast<std::uint16_t>(mesh.positions.size() / 3); }
void Triangle(PrimitiveMesh& mesh, int a, int b, int c) {
    mesh.indices.insert(mesh.indices.end(),
                        {static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b), static_cast<std::uint16_t>(c)});
}

PrimitiveMesh Box() {
    PrimitiveMesh mesh;
    // Four corners per face, so that each face keeps its own flat normal.
    for (int axis = 0; axis < 3; ++axis)
        for (const float side : {-0.5f, 0.5f}) {
            const int base = Count(mesh);
            for (int corner = 0; corner < 4; ++corner) {
                // Bit 0 of the corner picks u and bit 1 picks v, so corners 0, 1, 3, 2 go round
                // the face and 0-3 is the diagonal both triangles share.
                const float u = (corner & 1) ? 0.5f : -0.5f;
                const float v = (corner & 2) ? 0.5f : -0.5f;
                float p[3];
                p[axis] = side;
                p[(axis + 1) % 3] = u;
                p[(axis + 2) % 3] = v;
                float n[3] = {0, 0, 0};
                n[axis] = side * 2.0f;
                Vertex(mesh, p[0], p[1], p[2], n[0], n[1], n[2]);
            }
            // The same order serves both sides of an axis, so on the negative side it winds inward
            // until FacingOut swaps it.
            Triangle(mesh, base, base + 1, base + 3);
            Triangle(mesh, base, base + 3, base + 2);
        }
    return mesh;
}

PrimitiveMesh Sphere() {
    PrimitiveMesh mesh;
    for (int ring = 0; ring <= kRings; ++ring) {
        const float polar = kPi * static_cast<float>(ring) / kRings;
        // The last segment repeats the position of the first, so the index arithmetic below never
        // has to wrap round.
        for (int segment = 0; segment <= kSegments; ++segment) {
            const float azimuth = 2.0f * kPi * static_cast<float>(segment) / kSegments;
            const float x = std::sin(polar) * std::cos(azimuth);
            const float y = std::cos(polar);
            const float z = std::sin(polar) * std::sin(azimuth);
            Vertex(mesh, 0.5f * x, 0.5f * y, 0.5f * z, x, y, z);
        }
    }
    for (int ring = 0; ring < kRings; ++ring)
        for (int segment = 0; segment < kSegments; ++segment) {
            // Each ring holds 17 vertices, so b lies directly below a: ring 1, segment 2 gives a =
            // 19 and b = 36, and the triangles 19, 36, 20 and 20, 36, 37.
            const int a = ring * (kSegments + 1) + segment;
            const int b = a + kSegments + 1;
            Triangle(mesh, a, b, a + 1);
            Triangle(mesh, a + 1, b, b + 1);
        }
    return mesh;
}

PrimitiveMesh Cylinder() {
    PrimitiveMesh mesh;
    for (int segment = 0; segment <= kSegments; ++segment) {
        const float azimuth = 2.0f * kPi * static_cast<float>(segment) / kSegments;
        const float x = std::cos(azimuth);
        const float z = std::sin(azimuth);
        // Bottom and top vertices alternate, so even indices are the lower rim and odd ones the
        // upper.
        Vertex(mesh, 0.5f * x, -0.5f, 0.5f * z, x, 0, z);
        Vertex(mesh, 0.5f * x, 0.5f, 0.5f * z, x, 0, z);
    }
    for (int segment = 0; segment < kSegments; ++segment) {
        const int a = segment * 2;
        Triangle(mesh, a, a + 1, a + 2);
        Triangle(mesh, a + 2, a + 1, a + 3);
    }
    // The caps get rim vertices of their own because their normals point along y, while those of
    // the side point outward.
    for (const float y : {-0.5f, 0.5f}) {
        const int center = Count(mesh);
        const float up = y * 2.0f;
        Vertex(mesh, 0, y, 0, 0, up, 0);
        for (int segment = 0; segment <= kSegments; ++segment) {
            const float azimuth = 2.0f * kPi * static_cast<float>(segment) / kSegments;
            Vertex(mesh, 0.5f * std::cos(azimuth), y, 0.5f * std::sin(azimuth), 0, up, 0);
        }
        // A fan round the centre: the bottom cap's centre is vertex 34 and its rim 35 to 51, so
        // the last triangle is 34, 50, 51.
        for (int segment = 0; segment < kSegments; ++segment) Triangle(mesh, center, center + 1 + segment, center + 2 + segment);
    }
    return mesh;
}

PrimitiveMesh Quad() {
    PrimitiveMesh mesh;
    Vertex(mesh, -0.5f, 0, -0.5f, 0, 1, 0);
    Vertex(mesh, 0.5f, 0, -0.5f, 0, 1, 0);
    Vertex(mesh, -0.5f, 0, 0.5f, 0, 1, 0);
    Vertex(mesh, 0.5f, 0, 0.5f, 0, 1, 0);
    Triangle(mesh, 0, 1, 3);
    Triangle(mesh, 0, 3, 2);
    return mesh;
}

// Turns every triangle counter-clockwise as seen from the side its normals face, so that back faces can be culled.
PrimitiveMesh FacingOut(PrimitiveMesh mesh) {
    auto at = [](const std::vector<float>& v, std::uint16_t i, int axis) { return v[std::size_t{i} * 3 + axis]; };
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const std::uint16_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
        float e1[3], e2[3], facing = 0.0f;
        for (int axis = 0; axis < 3; ++axis) {
            e1[axis] = at(mesh.positions, b, axis) - at(mesh.positions, a, axis);
            e2[axis] = at(mesh.positions, c, axis) - at(mesh.positions, a, axis);
        }
        for (int axis = 0; axis < 3; ++axis) {
            // One component of the cross product of two edges, which points to the side from which
            // the triangle looks counter-clockwise. Its dot product with the summed corner normals
            // is positive when the winding already agrees with them.
            const float cross = e1[(axis + 1) % 3] * e2[(axis + 2) % 3] - e1[(axis + 2) % 3] * e2[(axis + 1) % 3];
            facing += cross * (at(mesh.normals, a, axis) + at(mesh.normals, b, axis) + at(mesh.normals, c, axis));
        }
        // For the Quad's triangle 0, 1, 3 the cross product is (0, -1, 0) and the normals sum to
        // (0, 3, 0), so facing is -3 and it becomes 0, 3, 1. Triangles of no area, as at the
        // sphere's top pole, give 0 and stay as they are.
        if (facing < 0.0f) std::swap(mesh.indices[t + 1], mesh.indices[t + 2]);
    }
    return mesh;
}

PrimitiveMesh Shape(MeshKind kind) {
    switch (kind) {
        case MeshKind::Box: return Box();
        case MeshKind::Sphere: return Sphere();
        case MeshKind::Cylinder: return Cylinder();
        case MeshKind::Quad: return Quad();
    }
    // Reached only by a value outside the four kinds, which is then drawn as a box.
    return Box();
}

}  // namespace

PrimitiveMesh MakePrimitiveMesh(MeshKind kind) { return FacingOut(Shape(kind)); }

}  // namespace view

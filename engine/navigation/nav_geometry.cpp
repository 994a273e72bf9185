/*
 * Collects boxes and single triangles into one vertex list and one index list that NavMesh::Build
 * can take. Each shape appends its own vertices and indexes them from the count before it, so
 * nothing is shared between shapes, and one that does not fit is left out whole.
 */
#include "engine/navigation/nav_geometry.h"

#include <limits>

#include "engine/log/log.h"

namespace engine {

void NavGeometry::AddBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation) {
    if (!HasRoomFor(8)) return;
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    // Corner i has bit 0 for +x, bit 1 for +y, bit 2 for +z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 local((corner & 1) ? halfExtents.x : -halfExtents.x,
                            (corner & 2) ? halfExtents.y : -halfExtents.y,
                            (corner & 4) ? halfExtents.z : -halfExtents.z);
        vertices_.push_back(center + rotation * local);
    }
    // Corners run so that each face's normal points outwards: {2, 6, 7} gives +y, making the top
    // face upwards.
    static constexpr std::uint32_t kFaces[12][3] = {
        {2, 6, 7}, {2, 7, 3},  // top
        {0, 1, 5}, {0, 5, 4},  // bottom
        {0, 4, 6}, {0, 6, 2},  // -x
        {1, 3, 7}, {1, 7, 5},  // +x
        {0, 2, 3}, {0, 3, 1},  // -z
        {4, 5, 7}, {4, 7, 6},  // +z
    };
    for (const auto& face : kFaces) {
        // A second box starts at vertex 8, so its corner 2 becomes index 10.
        for (const std::uint32_t corner : face) indices_.push_back(first + corner);
    }
}

void NavGeometry::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c) {
    if (!HasRoomFor(3)) return;
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), {a, b, c});
    indices_.insert(indices_.end(), {first, first + 1, first + 2});
}

void NavGeometry::Clear() {
    vertices_.clear();
    indices_.clear();
}

bool NavGeometry::HasRoomFor(std::size_t count) const {
    // Asked before anything is appended, so no half-added shape remains.
    if (vertices_.size() + count <= std::numeric_limits<std::uint32_t>::max()) return true;
    Log::Error("NavGeometry: too many vertices for 32-bit indices; the shape is left out");
    return false;
}

}  // namespace engine

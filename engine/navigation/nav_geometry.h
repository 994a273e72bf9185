#pragma once
// A triangle soup for NavMesh::Build, gathered from the level's boxes and triangles.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class NavGeometry {
public:
    // The twelve triangles of a box: its top becomes floor, its sides wall.
    void AddBox(const Vector3& center, const Vector3& halfExtents,
                const Quaternion& rotation = Quaternion::Identity());
    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c);
    void Clear();

    std::span<const Vector3> Vertices() const { return vertices_; }
    std::span<const std::uint32_t> Indices() const { return indices_; }

private:
    // False (logged) once 32-bit indices could no longer reach `count` more vertices.
    bool HasRoomFor(std::size_t count) const;

    std::vector<Vector3> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine

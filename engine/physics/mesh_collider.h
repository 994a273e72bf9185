#pragma once
// A triangle mesh in the node's frame. Meshes are two-sided surfaces without an inside; two meshes never touch
// each other. The mesh data is shared and never changes once handed over: SetMesh() with new data replaces it.
// Without a mesh (the default) the collider touches nothing.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class MeshCollider final : public Collider {
public:
    static constexpr std::string_view kTypeName = "MeshCollider";

    // Three indices per triangle into `vertices`.
    void SetMesh(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices);
    // Shares mesh data with other colliders (a level mesh used several times).
    void SetSharedMesh(std::shared_ptr<const TriangleMesh> mesh);
    const std::shared_ptr<const TriangleMesh>& Mesh() const { return mesh_; }

protected:
    ColliderShape MakeShape() const override;
    Bounds ShapeBounds(const Vector3& scale) const override;

private:
    std::shared_ptr<const TriangleMesh> mesh_;
};

}  // namespace engine

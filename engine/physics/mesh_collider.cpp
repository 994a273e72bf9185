/*
 * Holds a shared triangle mesh and derives the collider's shape and bounds from it; both setters
 * end in SetSharedMesh(), which reports the change.
 */
#include "engine/physics/mesh_collider.h"

#include <utility>

namespace engine {

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices) {
    auto mesh = std::make_shared<TriangleMesh>();
    mesh->vertices = std::move(vertices);
    mesh->indices = std::move(indices);
    SetSharedMesh(std::move(mesh));
}

void MeshCollider::SetSharedMesh(std::shared_ptr<const TriangleMesh> mesh) {
    // Compares pointers, not contents: the same mesh again costs nothing, while SetMesh() gets
    // through with its new object.
    if (mesh == mesh_) return;
    mesh_ = std::move(mesh);
    ShapeChanged();
}

ColliderShape MeshCollider::MakeShape() const { return MeshShape{mesh_}; }

Bounds MeshCollider::ShapeBounds(const Vector3& scale) const {
    if (!mesh_ || mesh_->vertices.empty()) return {};
    bool first = true;
    Vector3 low;
    Vector3 high;
    // Vertices that no index names do not widen the bounds.
    for (std::uint32_t index : mesh_->indices) {
        if (index >= mesh_->vertices.size()) continue;
        const Vector3& v = mesh_->vertices[index];
        const Vector3 p{v.x * scale.x, v.y * scale.y, v.z * scale.z};
        // Scaled before comparing, so a negative scale keeps low below high: x from 1 to 2 at
        // scale -1 gives -2 to -1.
        low = first ? p : Vector3::Min(low, p);
        high = first ? p : Vector3::Max(high, p);
        first = false;
    }
    return first ? Bounds{} : Bounds::MinMax(low, high);
}

}  // namespace engine

#pragma once
// The Bullet shape of one collider at its current scale. A triangle mesh keeps its bounding volume hierarchy
// across scale changes; only the thin scaled wrapper is rebuilt.
#include <memory>
#include <vector>

#include "engine/physics/collider_shape.h"

class btBvhTriangleMeshShape;
class btCollisionShape;
class btTriangleIndexVertexArray;
class btVector3;

namespace engine::physics_detail {

class ColliderGeometry {
public:
    ColliderGeometry();
    ~ColliderGeometry();
    ColliderGeometry(const ColliderGeometry&) = delete;
    ColliderGeometry& operator=(const ColliderGeometry&) = delete;

    // Replaces the shape. Bad data (negative or non-finite sizes, broken triangles) is logged and made safe:
    // sizes turn into their absolute value or 0, broken triangles are left out, and a mesh without any
    // triangle becomes a shape that touches nothing.
    void Build(const ColliderShape& shape, const btVector3& scale);
    btCollisionShape* Shape() const { return shape_; }

private:
    void BuildMesh(const MeshShape& mesh, const btVector3& scale);

    std::shared_ptr<const TriangleMesh> meshSource_;
    std::vector<int> meshIndices_;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray_;
    std::unique_ptr<btBvhTriangleMeshShape> meshShape_;
    // Declared last: a scaled wrapper refers to meshShape_ and goes first.
    std::unique_ptr<btCollisionShape> ownedShape_;
    btCollisionShape* shape_ = nullptr;
};

}  // namespace engine::physics_detail

/*
 * Turns a collider's shape description and node scale into the Bullet shape that Shape() returns.
 * Boxes, spheres and capsules are rebuilt with the scale worked into their sizes, while a mesh
 * goes through BuildMesh, which keeps its triangle data as long as the source pointer stays the
 * same. A scaled wrapper points to the mesh shape, and that to the index array, so they are
 * released in this order. A Build may destroy the shape handed out before, so callers must fetch
 * Shape() again.
 */
#include "engine/physics/detail/collider_geometry.h"

#include <btBulletCollisionCommon.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

#include "engine/log/log.h"

namespace engine::physics_detail {
namespace {

static_assert(sizeof(Vector3) == 3 * sizeof(float), "triangle meshes hand their vertex array to Bullet as is");

float SafeSize(float value, const char* what) {
    // The finite test comes first because NaN fails every comparison and would slip past the sign
    // test.
    if (!std::isfinite(value)) {
        Log::Error(std::string("PhysicsWorld: ") + what + " is not a finite number; using 0");
        return 0.0f;
    }
    if (value < 0.0f) {
        Log::Error(std::string("PhysicsWorld: ") + what + " is negative; using its absolute value");
        return -value;
    }
    return value;
}

btVector3 Absolute(const btVector3& v) { return {std::fabs(v.x()), std::fabs(v.y()), std::fabs(v.z())}; }

std::unique_ptr<btCollisionShape> MakeCapsule(float radius, float cylinder, CapsuleAxis axis) {
    switch (axis) {
        case CapsuleAxis::X: return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        case CapsuleAxis::Z: return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        case CapsuleAxis::Y: break;
    }
    return std::make_unique<btCapsuleShape>(radius, cylinder);
}

}  // namespace

ColliderGeometry::ColliderGeometry() = default;
ColliderGeometry::~ColliderGeometry() = default;

void ColliderGeometry::Build(const ColliderShape& shape, const btVector3& scale) {
    // Boxes, spheres and capsules are symmetric about their centre, so only the size of the scale
    // counts; a mesh gets the signed scale, since a negative axis mirrors its triangles.
    const btVector3 stretch = Absolute(scale);
    if (const auto* mesh = std::get_if<MeshShape>(&shape)) {
        BuildMesh(*mesh, scale);
        return;
    }
    // Forgetting the source makes a later return to the same mesh build it again, since its
    // hierarchy is dropped here.
    meshSource_.reset();
    // The old shape may be a scaled wrapper around meshShape_, so it must go before the mesh shape
    // it refers to.
    ownedShape_.reset();
    meshShape_.reset();
    meshArray_.reset();
    meshIndices_.clear();
    if (const auto* box = std::get_if<BoxShape>(&shape)) {
        const btVector3 halfExtents(SafeSize(box->halfExtents.x, "box half extent x"),
                                    SafeSize(box->halfExtents.y, "box half extent y"),
                                    SafeSize(box->halfExtents.z, "box half extent z"));
        ownedShape_ = std::make_unique<btBoxShape>(halfExtents * stretch);
    } else if (const auto* sphere = std::get_if<SphereShape>(&shape)) {
        const float largestScale = std::max({stretch.x(), stretch.y(), stretch.z()});
        ownedShape_ = std::make_unique<btSphereShape>(SafeSize(sphere->radius, "sphere radius") * largestScale);
    } else if (const auto* capsule = std::get_if<CapsuleShape>(&shape)) {
        const int axis = static_cast<int>(capsule->axis);
        // Example: radius 0.5, height 2, axis Y and scale (2, 3, 1) give a cross scale of 2, so
        // radius 1, full height 6 and a cylinder of 6 - 2 = 4. Bullet takes the length of the
        // cylinder without the caps.
        const float crossScale = std::max(stretch[(axis + 1) % 3], stretch[(axis + 2) % 3]);
        const float radius = SafeSize(capsule->radius, "capsule radius") * crossScale;
        const float height = SafeSize(capsule->height, "capsule height") * stretch[axis];
        ownedShape_ = MakeCapsule(radius, std::max(0.0f, height - 2.0f * radius), capsule->axis);
    }
    shape_ = ownedShape_.get();
}

void ColliderGeometry::BuildMesh(const MeshShape& mesh, const btVector3& scale) {
    ownedShape_.reset();
    // The same mesh skips straight to the scale step below. A null mesh always enters, so that it
    // is reported on every build.
    if (mesh.mesh != meshSource_ || !meshSource_) {
        meshShape_.reset();
        meshArray_.reset();
        meshIndices_.clear();
        meshSource_ = mesh.mesh;
        if (!meshSource_) {
            Log::Error("PhysicsWorld: mesh collider without mesh data; it touches nothing");
        } else {
            const std::vector<Vector3>& vertices = meshSource_->vertices;
            const std::vector<std::uint32_t>& indices = meshSource_->indices;
            if (indices.size() % 3 != 0) {
                Log::Error("PhysicsWorld: mesh index count " + std::to_string(indices.size()) +
                           " is not a multiple of 3; the incomplete triangle is left out");
            }
            const bool indexable = vertices.size() <= static_cast<std::size_t>(std::numeric_limits<int>::max());
            std::size_t broken = 0;
            // With 7 indices the loop runs for i = 0 and 3 and leaves out the seventh.
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                bool valid = indexable;
                for (std::size_t k = 0; k < 3 && valid; ++k) {
                    const std::uint32_t index = indices[i + k];
                    // The range test comes first, so that coordinates are read only for a vertex
                    // that exists.
                    valid = index < vertices.size() && std::isfinite(vertices[index].x) &&
                            std::isfinite(vertices[index].y) && std::isfinite(vertices[index].z);
                }
                if (!valid) {
                    ++broken;
                    continue;
                }
                for (std::size_t k = 0; k < 3; ++k) meshIndices_.push_back(static_cast<int>(indices[i + k]));
            }
            if (broken > 0) {
                Log::Error("PhysicsWorld: " + std::to_string(broken) +
                           " mesh triangles refer to missing or non-finite vertices and are left out");
            }
            const std::size_t triangles = meshIndices_.size() / 3;
            // Bullet keeps pointers to both arrays instead of copying them, so meshIndices_ must
            // be complete here and stay untouched while meshArray_ lives. One valid triangle also
            // proves that vertices.front() exists.
            if (triangles > 0 && triangles <= static_cast<std::size_t>(std::numeric_limits<int>::max())) {
                // The vertex array is the caller's shared mesh, kept alive by meshSource_.
                meshArray_ = std::make_unique<btTriangleIndexVertexArray>(
                    static_cast<int>(triangles), meshIndices_.data(), static_cast<int>(3 * sizeof(int)),
                    static_cast<int>(vertices.size()), const_cast<btScalar*>(&vertices.front().x),
                    static_cast<int>(sizeof(Vector3)));
                meshShape_ = std::make_unique<btBvhTriangleMeshShape>(meshArray_.get(), true);
            } else {
                Log::Error("PhysicsWorld: mesh collider has no valid triangle; it touches nothing");
            }
        }
    }
    // An empty compound has no child to collide with, yet keeps Shape() non-null.
    if (!meshShape_) {
        ownedShape_ = std::make_unique<btCompoundShape>();
        shape_ = ownedShape_.get();
    } else if (scale == btVector3(1, 1, 1)) {
        shape_ = meshShape_.get();
    } else {
        ownedShape_ = std::make_unique<btScaledBvhTriangleMeshShape>(meshShape_.get(), scale);
        shape_ = ownedShape_.get();
    }
}

}  // namespace engine::physics_detail

#pragma once
// Small builders shared by the physics world tests.
#include <cmath>
#include <memory>
#include <ostream>

#include "engine/physics/physics_world.h"

namespace engine {

// Readable ids in test failures.
inline void PrintTo(ColliderId id, std::ostream* out) { *out << "collider " << static_cast<std::uint32_t>(id); }
inline void PrintTo(BodyId id, std::ostream* out) { *out << "body " << static_cast<std::uint32_t>(id); }

}  // namespace engine

namespace physicstest {

using namespace engine;

constexpr float kStep = 0.02f;

inline ColliderSettings BoxAt(Vector3 position, Vector3 halfExtents = {0.5f, 0.5f, 0.5f}) {
    ColliderSettings settings;
    settings.shape = BoxShape{halfExtents};
    settings.position = position;
    return settings;
}

inline ColliderSettings SphereAt(Vector3 position, float radius = 0.5f) {
    ColliderSettings settings;
    settings.shape = SphereShape{radius};
    settings.position = position;
    return settings;
}

inline ColliderSettings TriggerBoxAt(Vector3 position, Vector3 halfExtents = {1, 1, 1}) {
    ColliderSettings settings = BoxAt(position, halfExtents);
    settings.isTrigger = true;
    return settings;
}

inline ColliderSettings OnBody(ColliderSettings settings, BodyId body) {
    settings.body = body;
    return settings;
}

// A flat square of two triangles at height 0, `half` from the centre to each edge.
inline ColliderSettings QuadAt(Vector3 position, float half) {
    auto mesh = std::make_shared<TriangleMesh>();
    mesh->vertices = {{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}};
    mesh->indices = {0, 2, 1, 0, 3, 2};
    ColliderSettings settings;
    settings.shape = MeshShape{mesh};
    settings.position = position;
    return settings;
}

// A static ground slab whose top face is at y = 0.
inline ColliderId AddGround(PhysicsWorld& world) { return world.AddCollider(BoxAt({0, -0.5f, 0}, {20, 0.5f, 20})); }

inline BodyId AddBodyAt(PhysicsWorld& world, Vector3 position, bool useGravity = true) {
    RigidBodySettings settings;
    settings.position = position;
    settings.useGravity = useGravity;
    return world.AddBody(settings);
}

inline void StepFor(PhysicsWorld& world, float seconds) {
    const int steps = static_cast<int>(std::lround(seconds / kStep));
    for (int i = 0; i < steps; ++i) world.Step(kStep);
}

}  // namespace physicstest

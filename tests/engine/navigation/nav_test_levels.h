#pragma once
// Small levels for the navigation tests, built from boxes as the engine passes them: floors whose tops lie
// at y = 0 and walls 2 m high standing on them.
#include "engine/math/vector3.h"
#include "engine/navigation/nav_geometry.h"
#include "engine/navigation/nav_mesh.h"

namespace engine::nav_test {

inline void AddFloor(NavGeometry& geometry, float centerX, float centerZ, float halfX, float halfZ) {
    geometry.AddBox(Vector3(centerX, -0.5f, centerZ), Vector3(halfX, 0.5f, halfZ));
}

inline void AddWall(NavGeometry& geometry, float minX, float maxX, float minZ, float maxZ) {
    geometry.AddBox(Vector3((minX + maxX) * 0.5f, 1.0f, (minZ + maxZ) * 0.5f),
                    Vector3((maxX - minX) * 0.5f, 1.0f, (maxZ - minZ) * 0.5f));
}

// A 20 x 20 m floor split by a wall along z = 0 from x = -10 to x = 4; the way round is the gap beyond x = 4.
// A 6 x 6 m island floats on its own at x = 30.
inline NavGeometry WallLevel() {
    NavGeometry geometry;
    AddFloor(geometry, 0.0f, 0.0f, 10.0f, 10.0f);
    AddWall(geometry, -10.0f, 4.0f, -0.5f, 0.5f);
    AddFloor(geometry, 30.0f, 0.0f, 3.0f, 3.0f);
    return geometry;
}

// Two rooms, z < 0 and z > 0, joined only by a 2 m doorway at -1 < x < 1.
inline NavGeometry TwoRooms() {
    NavGeometry geometry;
    AddFloor(geometry, 0.0f, 0.0f, 10.0f, 10.0f);
    AddWall(geometry, -10.0f, -1.0f, -0.5f, 0.5f);
    AddWall(geometry, 1.0f, 10.0f, -0.5f, 0.5f);
    return geometry;
}

// A bare 40 x 40 m floor.
inline NavGeometry OpenFloor() {
    NavGeometry geometry;
    AddFloor(geometry, 0.0f, 0.0f, 20.0f, 20.0f);
    return geometry;
}

inline bool Build(NavMesh& mesh, const NavGeometry& geometry, const NavMeshBuildSettings& settings = {}) {
    return mesh.Build(geometry.Vertices(), geometry.Indices(), settings);
}

}  // namespace engine::nav_test

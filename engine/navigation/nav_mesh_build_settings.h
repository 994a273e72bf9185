#pragma once
// How a navigation mesh is voxelised and which agent it is made for. Units are metres and degrees; the
// defaults suit a level of large floor boxes walked by creatures about one metre tall.
#include "engine/math/vector3.h"

namespace engine {

struct NavMeshBuildSettings {
    float cellSize = 0.2f;      // horizontal voxel size; about half the agent radius keeps corridors honest
    float cellHeight = 0.1f;    // vertical voxel size

    float agentHeight = 1.0f;   // clearance an agent needs above a floor
    float agentRadius = 0.4f;   // walls and obstacles keep agent centres this far away
    float agentMaxClimb = 0.3f; // highest step an agent walks up
    float agentMaxSlope = 45.0f;  // steepest walkable slope, degrees, below 90

    int tileSize = 48;          // cells along one side of a tile; obstacles rebuild whole tiles
    int maxObstacles = 256;     // obstacle pieces alive at once (a long box counts one piece per tile it spans)

    // Half-size of the box searched around path ends, agent positions and destinations for the nearest
    // point of the mesh.
    Vector3 searchExtents{1.0f, 2.0f, 1.0f};
};

}  // namespace engine

#pragma once
// A tiled navigation mesh with obstacles that can be switched on and off at run time.
//
// Build() voxelises a triangle soup of the level's walkable geometry (the floors and the walls that stand on
// them) tile by tile and keeps each tile's voxel layers, so that an obstacle change rebuilds only the tiles it
// touches. Obstacle changes are recorded at once and take effect in the next Update(): NavCrowd::Update()
// makes that call for its mesh before it moves agents, so after the next crowd update (or an explicit
// Update()) paths and agents see the change, and queries made in between still see the previous mesh.
//
// Obstacles grow by the agent radius, as walls do, and block every floor under them that an agent could not
// stand up on. A box longer than a tile is kept as several pieces, one per tile it spans; each piece counts
// against NavMeshBuildSettings::maxObstacles.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/math/vector3.h"
#include "engine/navigation/nav_mesh_build_settings.h"
#include "engine/navigation/nav_path.h"

namespace engine {

struct ObstacleId {
    std::uint64_t value = 0;  // 0 is never handed out
    explicit operator bool() const { return value != 0; }
    bool operator==(const ObstacleId&) const = default;
};

// The built mesh and its obstacles, shared with the crowds that walk on it (defined in nav_mesh.cpp).
struct NavMeshState;

class NavMesh {
public:
    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Replaces the previous mesh and forgets its obstacles. `indices` holds three vertex indices a, b, c per
    // triangle; a triangle is floor when its normal (b - a) x (c - a) is within agentMaxSlope of straight
    // up (NavGeometry::AddBox winds boxes so). Bad geometry or settings log an error and leave the mesh
    // empty; returns whether it built. Geometry without a walkable floor builds an empty mesh (true, with
    // a warning).
    bool Build(std::span<const Vector3> vertices, std::span<const std::uint32_t> indices,
               const NavMeshBuildSettings& settings = {});
    // Drops the mesh and its obstacles, as for a level without navigation geometry; crowds follow.
    void Clear();
    bool IsBuilt() const;
    const NavMeshBuildSettings& Settings() const;

    // The nearest point of the mesh within `maxDistance` of `point`, if there is one.
    std::optional<Vector3> SamplePosition(const Vector3& point, float maxDistance) const;

    // Both ends are moved to the nearest mesh point within the search extents. Invalid: an end has no mesh
    // within the extents, or nothing is built. Partial: the path stops short of `to`, either because `to`
    // cannot be reached or because it lies off the mesh (beyond where an agent centre may stand), and
    // then ends at the nearest point it can reach. Complete otherwise.
    NavPath CalculatePath(const Vector3& from, const Vector3& to) const;

    // A box with its centre, half-size and rotation about the vertical axis (degrees; 90 turns +Z towards +X).
    // Returns a none id (and logs) when nothing is built, the size is not positive or the obstacle
    // capacity is full.
    ObstacleId AddBoxObstacle(const Vector3& center, const Vector3& halfExtents, float yRotationDegrees = 0.0f);
    // An upright cylinder standing on `baseCenter`. Its diameter, grown by the agent radius on each side,
    // must fit in one tile.
    ObstacleId AddCylinderObstacle(const Vector3& baseCenter, float radius, float height);
    // False for an id that is none, already removed or from before the last Build().
    bool RemoveObstacle(ObstacleId id);
    std::size_t ObstacleCount() const;

    // Counts the changes of the mesh's polygons (builds, clears, applied obstacle changes): two queries with
    // the same arguments and no change between them give the same answer.
    std::uint64_t ChangeCount() const;
    // Nearest-point searches asked of this mesh since it was made (sampling, path ends, agents), whoever asked.
    std::uint64_t NearestPointQueries() const;
    // Polygons those searches measured the distance to: a search with a box wider than it needs measures many.
    std::uint64_t NearestPointPolygons() const;

    // Applies the obstacle changes made since the last call, rebuilding the tiles they touch.
    void Update();

private:
    friend class NavCrowd;
    std::shared_ptr<NavMeshState> state_;
};

}  // namespace engine

#include "engine/navigation/nav_mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "tests/engine/navigation/nav_test_levels.h"

namespace engine {
namespace {

using nav_test::Build;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Ignores y, so a point can be checked for its place on the floor with one tolerance and for its
// height with another.
float Horizontal(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

TEST(NavMesh, PathAroundWallIsCompleteAndTurnsPastTheWallEnd) {
    NavMesh mesh;
    ASSERT_TRUE(Build(mesh, nav_test::WallLevel()));
    const Vector3 from(-5.0f, 0.0f, -5.0f);
    const Vector3 to(-5.0f, 0.0f, 5.0f);

    const NavPath path = mesh.CalculatePath(from, to);

    EXPECT_EQ(path.status, NavPathStatus::Complete);
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_LT(Horizontal(path.corners.front(), from), 0.05f);
    EXPECT_LT(Horizontal(path.corners.back(), to), 0.05f);
    // Every crossing of the wall line lies in the gap, an agent radius clear of the wall's end.
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        const Vector3& a = path.corners[i - 1];
        const Vector3& b = path.corners[i];
        // Skips segments whose ends lie on the same side of z = 0. This also keeps the division
        // below away from zero, since two points with equal z always land in the same group.
        if ((a.z < 0.0f) == (b.z < 0.0f)) continue;
        // Interpolates x at z = 0. A segment from (4, -1) to (5, 1) in x and z is halfway there,
        // which gives 4 + 1 * 1 / 2 = 4.5. The wall ends at x = 4, so that crossing would pass the
        // check.
        const float crossingX = a.x + (b.x - a.x) * (0.0f - a.z) / (b.z - a.z);
        EXPECT_GT(crossingX, 4.2f);
    }
    // A detour through x = 4.2 on the wall line already takes about 2 * 10.5 = 21 m, so 20 leaves
    // a little slack.
    EXPECT_GT(path.Length(), 20.0f);  // straight through would be 10 m
}

// One row of the path table. An empty `end` demands that the path has no corners at all, which is
// what the Invalid rows expect. `tolerance` applies to the horizontal distance only; height has
// its own fixed limit in the loop.
struct PathCase {
    const char* name;
    Vector3 from;
    Vector3 to;
    NavPathStatus status;
    std::optional<Vector3> end;  // where the path ends, when it has corners
    float tolerance = 0.3f;
};

TEST(NavMesh, PathStatusTellsHowFarThePathGets) {
    NavMesh mesh;
    ASSERT_TRUE(Build(mesh, nav_test::WallLevel()));
    const Vector3 start(-5.0f, 0.0f, -5.0f);
    // Complete survives a destination 0.8 m above the floor, because the path ends on the floor
    // below it. Partial ends at the reachable point near the goal: beside the wall for a goal
    // inside it, or at the main floor's edge for the island. That edge spot is loosely fixed,
    // hence the 2 m tolerance. The Invalid rows have an end that cannot be placed on the mesh,
    // such as z = 14 when the floor stops at z = 10.
    const std::vector<PathCase> cases = {
        {"destination hovering over the floor", start, Vector3(-5.0f, 0.8f, 5.0f), NavPathStatus::Complete,
         Vector3(-5.0f, 0.0f, 5.0f)},
        {"destination inside the wall", start, Vector3(-5.0f, 0.0f, -0.1f), NavPathStatus::Partial,
         Vector3(-5.0f, 0.0f, -0.9f)},
        {"destination on an island out of reach", start, Vector3(30.0f, 0.0f, 0.0f), NavPathStatus::Partial,
         Vector3(9.6f, 0.0f, 0.0f), 2.0f},
        {"destination beyond the search extents", start, Vector3(-5.0f, 0.0f, 14.0f), NavPathStatus::Invalid,
         std::nullopt},
        {"start beyond the search extents", Vector3(-5.0f, 5.0f, -5.0f), start, NavPathStatus::Invalid,
         std::nullopt},
        {"start not finite", Vector3(kNaN, 0.0f, 0.0f), start, NavPathStatus::Invalid, std::nullopt},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.name);
        const NavPath path = mesh.CalculatePath(c.from, c.to);
        EXPECT_EQ(path.status, c.status);
        if (!c.end) {
            EXPECT_TRUE(path.corners.empty());
            continue;
        }
        // ASSERT rather than EXPECT, since back() on an empty vector is undefined.
        ASSERT_FALSE(path.corners.empty());
        EXPECT_LT(Horizontal(path.corners.back(), *c.end), c.tolerance);
        EXPECT_NEAR(path.corners.back().y, c.end->y, 0.15f);
    }
}

TEST(NavMesh, SamplePositionFindsTheNearestPointWithinTheRadiusOnly) {
    NavMesh mesh;
    ASSERT_TRUE(Build(mesh, nav_test::WallLevel()));
    struct Case {
        const char* name;
        Vector3 point;
        float maxDistance;
        std::optional<Vector3> expected;
    };
    // The mesh stops short of the floor's edge at x = 10, near 9.3, so a point at x = 12 is about
    // 2.7 m away: out of reach for radius 1, within reach for radius 3. With an infinite radius
    // the point at x = 100 finds the island's near corner, not the main floor. Negative and NaN
    // radii find nothing, even for a point lying on the floor.
    const std::vector<Case> cases = {
        {"just above the floor", Vector3(2.0f, 0.5f, -5.0f), 1.0f, Vector3(2.0f, 0.0f, -5.0f)},
        {"high above, small radius", Vector3(2.0f, 3.0f, -5.0f), 1.0f, std::nullopt},
        {"high above, large radius", Vector3(2.0f, 3.0f, -5.0f), 5.0f, Vector3(2.0f, 0.0f, -5.0f)},
        {"beside the floor, small radius", Vector3(12.0f, 0.0f, -5.0f), 1.0f, std::nullopt},
        {"beside the floor, large radius", Vector3(12.0f, 0.0f, -5.0f), 3.0f, Vector3(9.3f, 0.0f, -5.0f)},
        {"unbounded radius", Vector3(100.0f, 0.0f, -5.0f), kInfinity, Vector3(32.3f, 0.0f, -2.3f)},
        {"negative radius", Vector3(2.0f, 0.0f, -5.0f), -1.0f, std::nullopt},
        {"radius not a number", Vector3(2.0f, 0.0f, -5.0f), kNaN, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Vector3> found = mesh.SamplePosition(c.point, c.maxDistance);
        ASSERT_EQ(found.has_value(), c.expected.has_value());
        if (!found) continue;
        EXPECT_LT(Horizontal(*found, *c.expected), 0.3f);
        EXPECT_NEAR(found->y, c.expected->y, 0.15f);
        // Measured in three dimensions, unlike the check above, so the height difference counts
        // against the radius too.
        EXPECT_LE(Vector3::Distance(*found, c.point), c.maxDistance);
    }
}

TEST(NavMesh, ANearestPointSearchMeasuresOnlyThePolygonsNearThePointWhateverItsRadius) {
    NavMesh mesh;
    ASSERT_TRUE(Build(mesh, nav_test::TwoRooms()));
    // A point far off the mesh has to look at every polygon.
    std::uint64_t polygons = mesh.NearestPointPolygons();
    ASSERT_TRUE(mesh.SamplePosition(Vector3(500.0f, 0.0f, 0.0f), kInfinity));
    const std::uint64_t everyPolygon = mesh.NearestPointPolygons() - polygons;
    ASSERT_GT(everyPolygon, 8u);

    const Vector3 onFloor(2.0f, 0.3f, -5.0f);
    const std::optional<Vector3> near = mesh.SamplePosition(onFloor, 1.0f);
    ASSERT_TRUE(near);
    for (const float radius : {100.0f, kInfinity}) {
        SCOPED_TRACE(radius);
        polygons = mesh.NearestPointPolygons();
        const std::uint64_t queries = mesh.NearestPointQueries();
        const std::optional<Vector3> wide = mesh.SamplePosition(onFloor, radius);
        ASSERT_TRUE(wide);
        EXPECT_EQ(*wide, *near) << "the same point as a search within one unit";
        EXPECT_EQ(mesh.NearestPointQueries() - queries, 1u);
        EXPECT_LT(4 * (mesh.NearestPointPolygons() - polygons), everyPolygon);
    }
}

TEST(NavMesh, ObstacleInDoorwayTakesEffectAtUpdateAndGoesAgain) {
    NavMesh mesh;
    ASSERT_TRUE(Build(mesh, nav_test::TwoRooms()));
    const Vector3 from(0.0f, 0.0f, -6.0f);
    const Vector3 to(0.0f, 0.0f, 6.0f);
    ASSERT_EQ(mesh.CalculatePath(from, to).status, NavPathStatus::Complete);

    // The second vector holds half extents: the box covers x from -1.2 to 1.2 and so overlaps both
    // sides of the doorway, which runs from -1 to 1.
    const ObstacleId door = mesh.AddBoxObstacle(Vector3(0.0f, 1.0f, 0.0f), Vector3(1.2f, 1.0f, 0.5f));
    ASSERT_TRUE(door);
    EXPECT_EQ(mesh.CalculatePath(from, to).status, NavPathStatus::Complete) << "applied before Update";
    mesh.Update();
    const NavPath blocked = mesh.CalculatePath(from, to);
    EXPECT_EQ(blocked.status, NavPathStatus::Partial);
    ASSERT_FALSE(blocked.corners.empty());
    // The partial path must stop in the starting room, z < 0, and not beyond the obstacle.
    EXPECT_LT(blocked.corners.back().z, 0.0f);

    // Removal succeeds at once, yet the doorway stays shut for queries until the next Update, just
    // as the addition took effect late.
    EXPECT_TRUE(mesh.RemoveObstacle(door));
    EXPECT_EQ(mesh.CalculatePath(from, to).status, NavPathStatus::Partial) << "removed before Update";
    mesh.Update();
    EXPECT_EQ(mesh.CalculatePath(from, to).status, NavPathStatus::Complete);
    EXPECT_EQ(mesh.ObstacleCount(), 0u);
}

TEST(NavMesh, CylinderObstacleBlocksTheDoorway) {
    NavMesh mesh;
    ASSERT_TRUE(Build(mesh, nav_test::TwoRooms()));
    // A radius of 1 m spans the 2 m doorway exactly, leaving no gap at the sides.
    ASSERT_TRUE(mesh.AddCylinderObstacle(Vector3(0.0f, 0.0f, 0.0f), 1.0f, 2.0f));
    mesh.Update();
    EXPECT_EQ(mesh.CalculatePath(Vector3(0.0f, 0.0f, -6.0f), Vector3(0.0f, 0.0f, 6.0f)).status,
              NavPathStatus::Partial);
}

TEST(NavMesh, LongBoxObstacleBlocksItsWholeLengthAtAnyRotation) {
    // 28 m long, far longer than a tile; rotation turns +Z towards +X.
    struct Case {
        float degrees;
        Vector3 along;   // the box's long axis
        Vector3 across;  // a free direction
    };
    const float d = std::sqrt(0.5f);
    // For an angle a the long axis is (cos a, 0, -sin a) and the free one (sin a, 0, cos a). Some
    // rows hold the opposite direction, which does no harm because the loop samples both signs of
    // t. The last row is 390 degrees, the same as 30 degrees or 0.5236 radians, and shows that
    // angles beyond a full turn work.
    const std::vector<Case> cases = {
        {0.0f, Vector3(1.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 1.0f)},
        {90.0f, Vector3(0.0f, 0.0f, 1.0f), Vector3(1.0f, 0.0f, 0.0f)},
        {45.0f, Vector3(d, 0.0f, -d), Vector3(d, 0.0f, d)},
        {-45.0f, Vector3(d, 0.0f, d), Vector3(d, 0.0f, -d)},
        {390.0f, Vector3(std::cos(0.5236f), 0.0f, -std::sin(0.5236f)),
         Vector3(std::sin(0.5236f), 0.0f, std::cos(0.5236f))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        // A new mesh for each angle, so that the box of one row cannot block the free direction of
        // another.
        NavMesh mesh;
        ASSERT_TRUE(Build(mesh, nav_test::OpenFloor()));
        ASSERT_TRUE(mesh.AddBoxObstacle(Vector3(0.0f, 0.5f, 0.0f), Vector3(14.0f, 0.5f, 0.2f), c.degrees));
        mesh.Update();
        // Stops at 13 m, one metre inside the box's ends at 14 m. The 0.5 step is exact in binary,
        // so t hits its end value without drift.
        for (float t = -13.0f; t <= 13.0f; t += 0.5f) {
            EXPECT_FALSE(mesh.SamplePosition(c.along * t, 0.25f)) << "blocked at " << t;
            // Near the centre the across line is still inside the box or the clearance around it.
            // At 1.5 m it is 1.3 m from the box's side, which lies 0.2 m from the centre line.
            if (std::fabs(t) >= 1.5f) {
                EXPECT_TRUE(mesh.SamplePosition(c.across * t, 0.25f)) << "free at " << t;
            }
        }
    }
}

TEST(NavMesh, ObstacleRequestsAreCheckedAndCapacityIsKept) {
    NavMesh unbuilt;
    {
        LogCapture capture;
        EXPECT_FALSE(unbuilt.AddBoxObstacle(Vector3(), Vector3(1.0f, 1.0f, 1.0f)));
        EXPECT_TRUE(capture->Contains("NavMesh: cannot add an obstacle before the mesh is built"));
    }

    NavMeshBuildSettings settings;
    // A budget this small lets the test fill it with two obstacles. It counts pieces, not
    // obstacles, which matters for the long box below.
    settings.maxObstacles = 2;
    NavMesh mesh;
    ASSERT_TRUE(Build(mesh, nav_test::OpenFloor(), settings));
    {
        LogCapture capture;
        EXPECT_FALSE(mesh.AddBoxObstacle(Vector3(), Vector3(0.0f, 1.0f, 1.0f)));
        EXPECT_FALSE(mesh.AddBoxObstacle(Vector3(kNaN, 0.0f, 0.0f), Vector3(1.0f, 1.0f, 1.0f)));
        EXPECT_FALSE(mesh.AddCylinderObstacle(Vector3(), 6.0f, 1.0f));
        // Compares the whole list, so a missing, extra or reordered error fails the test.
        EXPECT_EQ(capture->Messages(LogLevel::Error),
                  (std::vector<std::string>{
                      "NavMesh: a box obstacle needs a finite centre and rotation and a positive size",
                      "NavMesh: a box obstacle needs a finite centre and rotation and a positive size",
                      "NavMesh: a cylinder obstacle of radius 6 does not fit in one tile; use a box or a "
                      "larger tile size"}));
    }

    const ObstacleId first = mesh.AddBoxObstacle(Vector3(-5.0f, 0.5f, 0.0f), Vector3(1.0f, 0.5f, 1.0f));
    const ObstacleId second = mesh.AddCylinderObstacle(Vector3(5.0f, 0.0f, 0.0f), 1.0f, 1.0f);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    {
        LogCapture capture;
        EXPECT_FALSE(mesh.AddBoxObstacle(Vector3(0.0f, 0.5f, 5.0f), Vector3(1.0f, 0.5f, 1.0f)));
        EXPECT_TRUE(capture->Contains("NavMesh: no room for another obstacle (2 of 2 pieces in use); raise "
                                      "maxObstacles"));
    }
    mesh.Update();
    EXPECT_TRUE(mesh.RemoveObstacle(first));
    // An id is good for one removal; the second attempt, like the default id below, is refused.
    EXPECT_FALSE(mesh.RemoveObstacle(first));
    EXPECT_FALSE(mesh.RemoveObstacle(ObstacleId{}));
    {
        // A box longer than a tile is kept as two pieces.
        LogCapture capture;
        // The box is 12 m long and needs two pieces, but only one is free. The removed box already
        // stopped counting, although no Update has run since its removal.
        EXPECT_FALSE(mesh.AddBoxObstacle(Vector3(0.0f, 0.5f, 5.0f), Vector3(6.0f, 0.5f, 0.5f)));
        EXPECT_TRUE(capture->Contains("NavMesh: no room for another obstacle (1 of 2 pieces in use); raise "
                                      "maxObstacles"));
    }
    // At 8 m this box needs one piece and takes the last place, which also shows that the refused
    // box kept nothing reserved.
    EXPECT_TRUE(mesh.AddBoxObstacle(Vector3(0.0f, 0.5f, 5.0f), Vector3(4.0f, 0.5f, 0.5f)));
    mesh.Update();
    EXPECT_FALSE(mesh.SamplePosition(Vector3(0.0f, 0.0f, 5.0f), 0.25f));
    EXPECT_TRUE(mesh.SamplePosition(Vector3(-5.0f, 0.0f, 0.0f), 0.25f)) << "the removed box left";

    // Rebuilding the same object drops its obstacles: `second` was never removed, yet its id is
    // dead, and the spot blocked a moment ago is walkable again.
    ASSERT_TRUE(Build(mesh, nav_test::OpenFloor(), settings));
    EXPECT_FALSE(mesh.RemoveObstacle(second)) << "ids do not survive a rebuild";
    EXPECT_EQ(mesh.ObstacleCount(), 0u);
    EXPECT_TRUE(mesh.SamplePosition(Vector3(0.0f, 0.0f, 5.0f), 0.25f));
}

TEST(NavMesh, BadGeometryOrSettingsLeaveTheMeshEmpty) {
    // Valid and facing up, so the rows that use it can fail only through their indices or
    // settings.
    const std::vector<Vector3> triangle = {Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(1, 0, 0)};
    const std::vector<Vector3> withNaN = {Vector3(0, 0, 0), Vector3(kNaN, 0, 1), Vector3(1, 0, 0)};
    NavMeshBuildSettings wideTiles;
    wideTiles.tileSize = 300;
    NavMeshBuildSettings flatAgent;
    flatAgent.agentHeight = 0.2f;
    const NavGeometry level = nav_test::OpenFloor();
    struct Case {
        std::vector<Vector3> vertices;
        std::vector<std::uint32_t> indices;
        NavMeshBuildSettings settings;
        std::string error;
    };
    const std::vector<Case> cases = {
        {triangle, {0, 1}, {}, "NavMesh: bad geometry: the index list does not hold whole triangles (2 indices)"},
        {triangle, {}, {}, "NavMesh: bad geometry: there are no triangles to build from"},
        {triangle, {0, 1, 5}, {}, "NavMesh: bad geometry: index 2 refers to vertex 5 of 3"},
        {withNaN, {0, 1, 2}, {}, "NavMesh: bad geometry: vertex 1 is not finite or lies beyond 1e6 m"},
        {triangle, {0, 1, 2}, wideTiles,
         "NavMesh: bad build settings: tileSize must lie in [8, 245] for this agent radius"},
        {triangle, {0, 1, 2}, flatAgent, "NavMesh: bad build settings: agentHeight must span at least 3 cell heights"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        NavMesh mesh;
        // Starts from a working mesh, so the checks below prove that a failed Build discards the
        // old one and does not leave it in use.
        ASSERT_TRUE(Build(mesh, level));
        LogCapture capture;
        EXPECT_FALSE(mesh.Build(c.vertices, c.indices, c.settings));
        EXPECT_EQ(capture->Messages(LogLevel::Error), std::vector<std::string>{c.error});
        EXPECT_FALSE(mesh.IsBuilt());
        EXPECT_EQ(mesh.CalculatePath(Vector3(), Vector3(1.0f, 0.0f, 1.0f)).status, NavPathStatus::Invalid);
        EXPECT_FALSE(mesh.SamplePosition(Vector3(), 1.0f));
    }
}

TEST(NavMesh, LevelWiderThanTheTileBudgetIsRefused) {
    NavGeometry huge;
    // Half extents of 5000 m make a floor 10 km on a side. At 1042 tiles along each side, a tile
    // is about 9.6 m wide.
    nav_test::AddFloor(huge, 0.0f, 0.0f, 5000.0f, 5000.0f);
    NavMesh mesh;
    LogCapture capture;
    EXPECT_FALSE(Build(mesh, huge));
    EXPECT_TRUE(capture->ContainsPrefix("NavMesh: the level spans 1042 x 1042 tiles, more than 4096"));
}

TEST(NavMesh, GeometryWithoutFloorBuildsAnEmptyMesh) {
    // The triangle stands upright in the plane z = 0, so it is sound geometry with nothing to walk
    // on. Build therefore returns true, unlike the bad input above, but queries find nothing even
    // right beside it.
    const std::vector<Vector3> upright = {Vector3(0, 0, 0), Vector3(0, 2, 0), Vector3(2, 0, 0)};
    NavMesh mesh;
    LogCapture capture;
    EXPECT_TRUE(mesh.Build(upright, std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_TRUE(capture->Contains("NavMesh: the geometry has no walkable floor; the mesh is empty"));
    EXPECT_FALSE(mesh.SamplePosition(Vector3(1, 0, 0), 5.0f));
    EXPECT_EQ(mesh.CalculatePath(Vector3(), Vector3(1, 0, 0)).status, NavPathStatus::Invalid);
}

}  // namespace
}  // namespace engine

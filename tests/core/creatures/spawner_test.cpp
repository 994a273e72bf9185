/*
 * Checks the point a creature flees to when attacked: 1.1 m further from the attacker along the
 * line between them, or the nearest point of the navigation mesh when that spot is off it. The
 * tests ask the fixture's spawner, which works on the mesh that BuildLevel prepares, so BuildLevel
 * comes before the queries. The mesh's query counter shows whether an EscapeMemo spared the work,
 * and a log capture shows how often a missing mesh is reported.
 */
#include "core/creatures/spawner.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation_system.h"
#include "tests/support/creature_scene.h"

using namespace gameplay;

using engine::Vector3;

namespace creaturetest {
namespace {

class SpawnerTest : public CreatureScene {};

TEST_F(SpawnerTest, EscapePointLiesAwayFromTheAttackerOnTheMesh) {
    BuildLevel();
    struct Case {
        const char* name;
        Vector3 enemy, attacker;
        Vector3 expected;
        float tolerance;
    };
    // The step is 1.1 m whatever the attacker's distance: 3 m behind on the z axis gives z = 1.1,
    // and on the diagonal 1.1 / sqrt(2) = 0.7778 goes to x and z alike. With both at one spot
    // there is no direction to flee in, and the creature's own position comes back.
    const std::vector<Case> cases = {
        {"open floor", {0, kGround, 0}, {0, kGround, -3}, {0, kGround, 1.1f}, 1e-5f},
        {"diagonal", {2, kGround, 2}, {1, kGround, 1}, {2 + 0.7778f, kGround, 2 + 0.7778f}, 1e-3f},
        {"attacker on the creature", {3, kGround, 3}, {3, kGround, 3}, {3, kGround, 3}, 1e-5f},
        // 1.1 m on would leave the mesh, which ends an agent radius (0.4 m) inside the floor's edge: the mesh's
        // nearest point instead, on the ground.
        {"floor edge", {9.2f, kGround, 0}, {5, kGround, 0}, {kFloorHalf - 0.4f, kGround, 0}, 0.25f},
        {"far off the mesh", {12, kGround, 0}, {5, kGround, 0}, {kFloorHalf - 0.4f, kGround, 0}, 0.25f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::optional<Vector3> escape = spawner->GetEscapeDestination(test.enemy, test.attacker);
        ASSERT_TRUE(escape.has_value());
        EXPECT_NEAR(escape->x, test.expected.x, test.tolerance);
        EXPECT_NEAR(escape->z, test.expected.z, test.tolerance);
        EXPECT_FLOAT_EQ(escape->y, kGround);
        EXPECT_TRUE(spawner->IsPositionOnNavMesh(*escape));
    }
}

TEST_F(SpawnerTest, AMemoGivesTheSameEscapePointWithoutTheMeshUntilAnInputOrTheMeshChanges) {
    BuildLevel();
    engine::NavMesh& mesh = engine::NavigationSystem::Find()->Mesh();
    EscapeMemo memo;
    // The floor edge: the path to the candidate is partial, so the mesh is asked for a path and a nearest point.
    const Vector3 enemy{9.2f, kGround, 0};
    const Vector3 attacker{5, kGround, 0};
    const auto ask = [&](const Vector3& from, const Vector3& by) {
        const std::uint64_t before = mesh.NearestPointQueries();
        const std::optional<Vector3> escape = spawner->GetEscapeDestination(from, by, &memo);
        // Read before the comparison call below: that call has no memo, and its own mesh queries
        // would be counted too.
        const std::uint64_t asked = mesh.NearestPointQueries() - before;
        EXPECT_EQ(escape, spawner->GetEscapeDestination(from, by)) << "the point a call without a memo gives";
        return std::pair{escape, asked};
    };
    const auto [first, firstQueries] = ask(enemy, attacker);
    ASSERT_TRUE(first);
    EXPECT_GT(firstQueries, 0u);
    const auto [again, againQueries] = ask(enemy, attacker);
    EXPECT_EQ(again, first);
    EXPECT_EQ(againQueries, 0u) << "the same inputs on the same mesh";

    // One input differs from the ask before: here the attacker's z goes from 0 to 1, and next the
    // creature's x from 9.2 to 9.1 with the attacker left where it is.
    EXPECT_GT(ask(enemy, {5, kGround, 1}).second, 0u) << "the attacker moved";
    EXPECT_GT(ask({9.1f, kGround, 0}, {5, kGround, 1}).second, 0u) << "the creature moved";
    EXPECT_EQ(ask({9.1f, kGround, 0}, {5, kGround, 1}).second, 0u);
    ASSERT_TRUE(mesh.AddBoxObstacle({9, 0, 0}, {0.5f, 1, 0.5f}));
    mesh.Update();
    // The inputs are those of the ask that just cost nothing, so only the changed mesh can bring
    // the queries back.
    EXPECT_GT(ask({9.1f, kGround, 0}, {5, kGround, 1}).second, 0u) << "an obstacle changed the mesh";
}

TEST_F(SpawnerTest, WithoutAMeshThereIsNoEscapePointAndTheErrorIsLoggedOnce) {
    engine::LogCapture capture;
    BuildLevel({.floor = false});
    EXPECT_FALSE(spawner->GetEscapeDestination({0, kGround, 0}, {1, kGround, 0}).has_value());
    EXPECT_FALSE(spawner->GetEscapeDestination({0, kGround, 0}, {1, kGround, 0}).has_value());
    EXPECT_FALSE(spawner->FindNearestPointOnNavMesh({0, kGround, 0}).has_value());
    const std::string error =
        "Spawner Spawner found no escape point on the navigation mesh; the creature keeps its current goal. Check "
        "that the level's floor carries navigation surfaces.";
    const std::vector<std::string> messages = capture->Messages();
    // Two escape requests and one nearest-point request came back empty, yet this message may
    // appear a single time.
    EXPECT_EQ(std::count(messages.begin(), messages.end(), error), 1);
}

}  // namespace
}  // namespace creaturetest

/*
 * Drives agents over small navigation meshes in fixed frames and checks what the crowd reports
 * about them. A test adds an agent, sets a destination, then lets RunUntil step the crowd until
 * the agent arrives or time runs out. The crowd works on a mesh it shares with the test, so
 * obstacles and rebuilds made on the mesh reach agents already walking. Requests are refused while
 * an agent is off the mesh, which is why some tests warp it, rebuild or run a few frames first.
 */
#include "engine/navigation/nav_crowd.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "tests/engine/navigation/nav_test_levels.h"

namespace engine {
namespace {

// A fixed step keeps the runs independent of real time.
constexpr float kFrame = 1.0f / 60.0f;

// Ignores height, because an agent's y may differ slightly from the floor it was placed on.
float Horizontal(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Steps the crowd frame by frame until `done` holds; returns the seconds it took, or -1 after `limit`.
float RunUntil(NavCrowd& crowd, const std::function<bool()>& done, float limit,
               const std::function<void()>& eachFrame = {}) {
    // Frame 0 counts too, so a limit of 0.1 s can take 7 updates and not 6. Tests that just want
    // time to pass give a condition that is false throughout and ignore the -1.
    for (int frame = 0; frame * kFrame <= limit; ++frame) {
        // Tested before the update, so a condition that already holds returns 0 without moving
        // anyone.
        if (done()) return static_cast<float>(frame) * kFrame;
        crowd.Update(kFrame);
        // Runs after the update, so it sees the positions of the frame just stepped.
        if (eachFrame) eachFrame();
    }
    return -1.0f;
}

class NavCrowdTest : public ::testing::Test {
protected:
    // The fixture's members exist before SetUp runs, so the crowd is created on an empty mesh and
    // picks up this build. A failed build ends the test before its body starts.
    void SetUp() override { ASSERT_TRUE(nav_test::Build(mesh_, nav_test::WallLevel())); }

    // Declared before the crowd that refers to it, so it is created first and destroyed last.
    NavMesh mesh_;
    NavCrowd crowd_{mesh_};
};

TEST_F(NavCrowdTest, AgentWalksRoundTheWallAndStopsWithinItsStoppingDistance) {
    // All three distances use the same crowd; each agent is removed at the end of its pass so that
    // it cannot get in the way of the next.
    for (const float stopping : {0.0f, 1.0f, 2.5f}) {
        SCOPED_TRACE(stopping);
        NavAgentParams params;
        params.stoppingDistance = stopping;
        const AgentId agent = crowd_.AddAgent(Vector3(-5.0f, 0.0f, -5.0f), params);
        ASSERT_TRUE(agent);
        const Vector3 destination(-5.0f, 0.0f, 5.0f);
        ASSERT_TRUE(crowd_.SetDestination(agent, destination));
        // Setting a destination just files a request. Until an update supplies the path, the
        // distance left is unknown and reads as infinity, so it cannot be mistaken for having
        // arrived.
        EXPECT_TRUE(crowd_.PathPending(agent));
        EXPECT_FALSE(crowd_.HasPath(agent));
        EXPECT_EQ(crowd_.RemainingDistance(agent), std::numeric_limits<float>::infinity());

        // Starts west of the agent, so the first frame replaces it. It shows which way the agent
        // went, which the end position alone cannot.
        float furthestEast = -10.0f;
        bool sawPath = false;
        const float took = RunUntil(
            crowd_, [&] { return crowd_.HasArrived(agent); }, 20.0f,
            [&] {
                furthestEast = std::max(furthestEast, crowd_.Position(agent).x);
                // Latches, because the path is gone again by the time the agent has arrived.
                sawPath = sawPath || crowd_.HasPath(agent);
            });
        ASSERT_GE(took, 0.0f) << "did not arrive";
        EXPECT_LT(took, 10.0f);  // about 22 m at 3.5 m/s
        EXPECT_TRUE(sawPath);
        EXPECT_GT(furthestEast, 4.0f) << "went round the wall's end";

        const float tolerance = 0.05f;
        const Vector3 stoppedAt = crowd_.Position(agent);
        EXPECT_LE(crowd_.RemainingDistance(agent), stopping + tolerance);
        EXPECT_LE(Horizontal(stoppedAt, destination), stopping + tolerance);
        // For a stopping distance of 0 the bound is negative and holds trivially; it matters for 1
        // and 2.5, where the agent must not walk on to the destination.
        EXPECT_GE(Horizontal(stoppedAt, destination), stopping - 0.25f) << "stopped at the distance, not beyond";
        EXPECT_TRUE(crowd_.Velocity(agent).IsZero());
        // Arrival clears the path but keeps its status, so a caller can still ask how the trip
        // ended.
        EXPECT_FALSE(crowd_.HasPath(agent));
        EXPECT_FALSE(crowd_.PathPending(agent));
        EXPECT_EQ(crowd_.PathStatus(agent), NavPathStatus::Complete);

        // Two more seconds, to catch an agent that drifts or sets off again.
        for (int frame = 0; frame < 120; ++frame) crowd_.Update(kFrame);
        EXPECT_LT(Horizontal(crowd_.Position(agent), stoppedAt), 1.0e-3f) << "stays stopped";
        EXPECT_TRUE(crowd_.RemoveAgent(agent));
    }
}

TEST_F(NavCrowdTest, UnreachableDestinationEndsPartialAtTheNearestReachablePoint) {
    const AgentId agent = crowd_.AddAgent(Vector3(5.0f, 0.0f, -5.0f));
    EXPECT_FALSE(crowd_.SetDestination(agent, Vector3(5.0f, 0.0f, 20.0f))) << "no mesh near it";
    // There is mesh at this point, so the request is accepted although no route leads there.
    // Whether it can be reached shows later, in the path status.
    ASSERT_TRUE(crowd_.SetDestination(agent, Vector3(30.0f, 0.0f, 0.0f)));  // on the island
    ASSERT_GE(RunUntil(crowd_, [&] { return crowd_.HasArrived(agent); }, 20.0f), 0.0f);
    EXPECT_EQ(crowd_.PathStatus(agent), NavPathStatus::Partial);
    // Arrived here means at the end of the partial path, near the eastern edge that faces the
    // island.
    EXPECT_GT(crowd_.Position(agent).x, 8.8f);
}

TEST_F(NavCrowdTest, ResetPathStopsAtOnceWarpKeepsTheDestinationRemovedIdsReadIdle) {
    const AgentId agent = crowd_.AddAgent(Vector3(-8.0f, 0.0f, -5.0f));
    ASSERT_TRUE(crowd_.SetDestination(agent, Vector3(8.0f, 0.0f, -5.0f)));
    // Lets the agent get up to speed, so that the stop below has something to cancel.
    RunUntil(crowd_, [] { return false; }, 1.0f);
    EXPECT_GT(crowd_.Velocity(agent).Magnitude(), 1.0f);

    crowd_.ResetPath(agent);
    // Read without an update in between: ResetPath itself must clear the velocity.
    EXPECT_TRUE(crowd_.Velocity(agent).IsZero());
    EXPECT_FALSE(crowd_.HasPath(agent));
    // No destination reads as 0, unlike a pending one, which reads as infinity.
    EXPECT_EQ(crowd_.RemainingDistance(agent), 0.0f);
    const Vector3 stoppedAt = crowd_.Position(agent);
    RunUntil(crowd_, [] { return false; }, 1.0f);
    EXPECT_LT(Horizontal(crowd_.Position(agent), stoppedAt), 1.0e-3f);

    const Vector3 destination(8.0f, 0.0f, -5.0f);
    ASSERT_TRUE(crowd_.SetDestination(agent, destination));
    // The point is half a unit above the floor and is brought down to the mesh. It is also on the
    // far side of the wall, so the old path is of no use from here.
    ASSERT_TRUE(crowd_.Warp(agent, Vector3(-5.0f, 0.5f, 5.0f)));
    EXPECT_LT(Horizontal(crowd_.Position(agent), Vector3(-5.0f, 0.0f, 5.0f)), 1.0e-3f);
    EXPECT_NEAR(crowd_.Position(agent).y, 0.0f, 0.15f);
    EXPECT_FALSE(crowd_.Warp(agent, Vector3(-5.0f, 0.0f, 20.0f))) << "no mesh near it";
    // No new SetDestination was made, so arriving shows that the destination outlived both the
    // warp and the refused one.
    ASSERT_GE(RunUntil(crowd_, [&] { return crowd_.HasArrived(agent); }, 20.0f), 0.0f);
    EXPECT_LT(Horizontal(crowd_.Position(agent), destination), 0.06f);

    EXPECT_TRUE(crowd_.RemoveAgent(agent));
    // From here the id is stale. Changes return false and reads give idle defaults, so callers may
    // keep an old id without checking it first.
    EXPECT_FALSE(crowd_.Contains(agent));
    EXPECT_FALSE(crowd_.RemoveAgent(agent));
    EXPECT_FALSE(crowd_.SetDestination(agent, destination));
    EXPECT_FALSE(crowd_.Warp(agent, destination));
    EXPECT_EQ(crowd_.Position(agent), Vector3());
    EXPECT_FALSE(crowd_.HasPath(agent));
    EXPECT_EQ(crowd_.AgentCount(), 0u);
}

TEST_F(NavCrowdTest, AgentOffTheMeshWaitsUntilWarpedOntoIt) {
    LogCapture capture;
    const Vector3 outside(-5.0f, 0.0f, 20.0f);
    const AgentId agent = crowd_.AddAgent(outside);
    // The id is valid although the agent has no place on the mesh; the problem is reported through
    // the log.
    ASSERT_TRUE(agent);
    EXPECT_TRUE(capture->Contains(
        "NavCrowd: agent 1 at (-5, 0, 20) has no navigation mesh within reach; it waits off the mesh"));
    // The destination is on the mesh; it is the agent's own position that gets the request
    // refused.
    EXPECT_FALSE(crowd_.SetDestination(agent, Vector3(-5.0f, 0.0f, 5.0f)));
    RunUntil(crowd_, [] { return false; }, 0.5f);
    // Exact equality: an agent off the mesh is not nudged towards it.
    EXPECT_EQ(crowd_.Position(agent), outside);
    EXPECT_FALSE(crowd_.HasPath(agent));

    // Warping is the way back on, and requests are accepted straight afterwards.
    ASSERT_TRUE(crowd_.Warp(agent, Vector3(-5.0f, 0.0f, 9.0f)));
    EXPECT_TRUE(crowd_.SetDestination(agent, Vector3(-5.0f, 0.0f, 5.0f)));
    EXPECT_GE(RunUntil(crowd_, [&] { return crowd_.HasArrived(agent); }, 5.0f), 0.0f);
}

TEST(NavCrowd, AgentUnderANewObstacleWaitsAndComesBackWhenItGoes) {
    NavMesh mesh;
    ASSERT_TRUE(nav_test::Build(mesh, nav_test::OpenFloor()));
    NavCrowd crowd(mesh);
    const Vector3 start(0.0f, 0.0f, -5.0f);
    const AgentId agent = crowd.AddAgent(start);
    // Placed over the agent's start, which removes the mesh from under it.
    const ObstacleId crate = mesh.AddBoxObstacle(Vector3(0.0f, 0.5f, -5.0f), Vector3(1.5f, 0.5f, 1.5f));
    // Gives the crowd a few updates to meet the changed mesh before the agent is checked.
    RunUntil(crowd, [] { return false; }, 0.2f);
    EXPECT_LT(Horizontal(crowd.Position(agent), start), 1.0e-3f);
    EXPECT_FALSE(crowd.SetDestination(agent, Vector3(5.0f, 0.0f, 5.0f))) << "off the mesh under the crate";

    ASSERT_TRUE(mesh.RemoveObstacle(crate));
    // The agent is asked to move after some updates with the obstacle gone, not straight after the
    // removal.
    RunUntil(crowd, [] { return false; }, 0.1f);
    ASSERT_TRUE(crowd.SetDestination(agent, Vector3(5.0f, 0.0f, 5.0f)));
    EXPECT_GE(RunUntil(crowd, [&] { return crowd.HasArrived(agent); }, 10.0f), 0.0f);
}

TEST_F(NavCrowdTest, HeadingTurnsTowardsTravelAtTheAngularSpeed) {
    NavAgentParams params;
    params.angularSpeed = 90.0f;
    const AgentId agent = crowd_.AddAgent(Vector3(-8.0f, 0.0f, 5.0f), params);
    EXPECT_EQ(crowd_.Heading(agent), 0.0f);
    ASSERT_TRUE(crowd_.SetDestination(agent, Vector3(8.0f, 0.0f, 5.0f)));  // along +X
    // At 90 degrees per second, 0.1 s allows 9 degrees, and one more frame adds 90 / 60 = 1.5.
    RunUntil(crowd_, [] { return false; }, 0.1f);
    EXPECT_GT(crowd_.Heading(agent), 0.0f);
    EXPECT_LE(crowd_.Heading(agent), 9.0f + 1.5f);  // one extra frame at most
    RunUntil(crowd_, [] { return false; }, 2.0f);
    // Heading 0 faces +Z and 90 faces +X. The quarter turn needs about 1 s, so the extra 2 s are
    // ample.
    EXPECT_NEAR(crowd_.Heading(agent), 90.0f, 3.0f);
}

TEST_F(NavCrowdTest, ManyAgentsAreAllPlacedAndMove) {
    std::vector<AgentId> agents;
    for (int i = 0; i < 40; ++i) {
        // Four rows of ten, 1.2 apart, from (-8, -8) to (2.8, -4.4). The spacing matters: each
        // agent must stay where it was put, not be pushed aside by a neighbour.
        const Vector3 at(-8.0f + static_cast<float>(i % 10) * 1.2f, 0.0f, -8.0f + static_cast<float>(i / 10) * 1.2f);
        agents.push_back(crowd_.AddAgent(at));
        ASSERT_TRUE(agents.back());
        EXPECT_LT(Horizontal(crowd_.Position(agents.back()), at), 1.0e-3f);
    }
    EXPECT_EQ(crowd_.AgentCount(), 40u);
    for (const AgentId agent : agents) EXPECT_TRUE(crowd_.SetDestination(agent, Vector3(-5.0f, 0.0f, 6.0f)));
    RunUntil(crowd_, [] { return false; }, 1.0f);
    for (const AgentId agent : agents) {
        // Either state will do, as the test does not fix when each of the 40 requests gets its
        // path.
        EXPECT_TRUE(crowd_.HasPath(agent) || crowd_.PathPending(agent));
        EXPECT_FALSE(crowd_.Velocity(agent).IsZero());
    }
}

TEST_F(NavCrowdTest, BadParamsAreRefused) {
    NavAgentParams flat;
    flat.height = 0.0f;
    NavAgentParams backwards;
    backwards.speed = -1.0f;
    LogCapture capture;
    // A refused agent comes back as an id that tests false.
    EXPECT_FALSE(crowd_.AddAgent(Vector3(), flat));
    const AgentId agent = crowd_.AddAgent(Vector3(-5.0f, 0.0f, -5.0f));
    EXPECT_FALSE(crowd_.SetParams(agent, backwards));
    // The whole list is compared, so the valid AddAgent between the two refusals must log no
    // error.
    EXPECT_EQ(capture->Messages(LogLevel::Error),
              (std::vector<std::string>{
                  "NavCrowd: bad agent params: radius and height must be positive",
                  "NavCrowd: bad agent params: speed, acceleration and stopping distance must not be negative"}));
    // Refused parameters leave the earlier ones in place, here the defaults.
    EXPECT_EQ(crowd_.Params(agent).speed, NavAgentParams{}.speed);
}

TEST(NavCrowd, ObstacleInTheDoorwayHoldsAnAgentBackUntilRemoved) {
    NavMesh mesh;
    ASSERT_TRUE(nav_test::Build(mesh, nav_test::TwoRooms()));
    NavCrowd crowd(mesh);
    const AgentId agent = crowd.AddAgent(Vector3(0.0f, 0.0f, -8.0f));
    const Vector3 destination(0.0f, 0.0f, 6.0f);
    ASSERT_TRUE(crowd.SetDestination(agent, destination));
    RunUntil(crowd, [] { return false; }, 0.5f);
    // Makes sure the agent is still well short of the doorway when the obstacle appears, so that
    // it has to react along the way.
    ASSERT_LT(crowd.Position(agent).z, -4.0f);

    const ObstacleId door = mesh.AddBoxObstacle(Vector3(0.0f, 1.0f, 0.0f), Vector3(1.2f, 1.0f, 0.5f));
    ASSERT_TRUE(door);
    // Tracks the largest z reached, to show that the agent did not slip through and come back.
    float furthestNorth = -10.0f;
    ASSERT_GE(RunUntil(
                  crowd, [&] { return crowd.HasArrived(agent); }, 10.0f,
                  [&] { furthestNorth = std::max(furthestNorth, crowd.Position(agent).z); }),
              0.0f);
    EXPECT_LT(furthestNorth, -0.5f);
    // The request was made while the way was open; its status must follow the mesh as it is now.
    EXPECT_EQ(crowd.PathStatus(agent), NavPathStatus::Partial);

    ASSERT_TRUE(mesh.RemoveObstacle(door));
    // The agent already finished its partial trip, so it is sent off again once the doorway is
    // clear.
    ASSERT_TRUE(crowd.SetDestination(agent, destination));
    ASSERT_GE(RunUntil(crowd, [&] { return crowd.HasArrived(agent); }, 10.0f), 0.0f);
    EXPECT_EQ(crowd.PathStatus(agent), NavPathStatus::Complete);
    EXPECT_LT(Horizontal(crowd.Position(agent), destination), 0.06f);
}

TEST(NavCrowd, AgentAddedBeforeTheMeshWaitsAndFollowsRebuilds) {
    NavMesh mesh;
    NavCrowd crowd(mesh);
    const Vector3 start(-5.0f, 0.0f, -5.0f);
    const AgentId agent = crowd.AddAgent(start);
    // Adding an agent before any build is allowed: it gets an id and keeps the exact position it
    // was given.
    ASSERT_TRUE(agent);
    EXPECT_EQ(crowd.Position(agent), start);
    EXPECT_FALSE(crowd.SetDestination(agent, Vector3(5.0f, 0.0f, -5.0f)));
    // Updating with no mesh built must do no harm.
    crowd.Update(kFrame);

    ASSERT_TRUE(nav_test::Build(mesh, nav_test::WallLevel()));
    const Vector3 destination(-5.0f, 0.0f, 5.0f);
    // Accepted without an update after the build, so the waiting agent is placed on the new mesh
    // by then.
    ASSERT_TRUE(crowd.SetDestination(agent, destination));
    RunUntil(crowd, [] { return false; }, 1.0f);
    const Vector3 walkedTo = crowd.Position(agent);
    // Confirms that the agent is under way, so the rebuild below happens in the middle of a walk.
    EXPECT_GT(Horizontal(walkedTo, start), 2.0f);

    // Rebuilt as two rooms: the agent stays where it was and heads on to its destination by the doorway.
    ASSERT_TRUE(nav_test::Build(mesh, nav_test::TwoRooms()));
    // Checked before the next update, so the rebuild alone must not move the agent.
    EXPECT_LT(Horizontal(crowd.Position(agent), walkedTo), 1.0e-3f);
    // The destination is not set again; the crowd has to carry it over and find a new path on the
    // rebuilt mesh.
    ASSERT_GE(RunUntil(crowd, [&] { return crowd.HasArrived(agent); }, 20.0f), 0.0f);
    EXPECT_LT(Horizontal(crowd.Position(agent), destination), 0.06f);
    EXPECT_EQ(crowd.PathStatus(agent), NavPathStatus::Complete);
}

}  // namespace
}  // namespace engine

/*
 * Runs the navigation system inside a whole engine: scenes are built from surface, obstacle and
 * agent components, then stepped with frames of fixed length. Loading a scene builds the mesh from
 * its surfaces, so a test can query it straight away. Changes made to obstacles and nodes
 * afterwards reach the mesh or the agent during a later frame, which is why a RunFrame sits
 * between a change and its check. Time is simulated, so the limits in seconds do not depend on the
 * speed of the machine.
 */
#include "engine/navigation/navigation_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_surface.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;

float Horizontal(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// A box of the level whose top lies at `top`; the surface sits on a scaled node, as a level lays them out.
SceneObject* Box(const char* name, const Vector3& center, const Vector3& size) {
    // `size` is the full size, not half extents: a floor 1 m thick centred at y = -0.5 has its top
    // at y = 0.
    SceneObject* object = SceneObject::Create(name);
    object->GetTransform().SetPosition(center);
    object->GetTransform().SetLocalScale(size);
    object->AddComponent<NavMeshSurface>();
    return object;
}

// A 20 x 20 m floor (top at y = 0) split into two rooms, z < 0 and z > 0, by a wall with a 2 m doorway at
// -1 < x < 1.
void TwoRooms() {
    Box("Floor", Vector3(0.0f, -0.5f, 0.0f), Vector3(20.0f, 1.0f, 20.0f));
    // Centred at -5.5 and 9 m wide, it runs from x = -10 to -1; its twin below mirrors it from 1
    // to 10.
    Box("WallWest", Vector3(-5.5f, 1.0f, 0.0f), Vector3(9.0f, 2.0f, 1.0f));
    Box("WallEast", Vector3(5.5f, 1.0f, 0.0f), Vector3(9.0f, 2.0f, 1.0f));
}

// GoogleTest makes a new fixture for each test, so no scene, mesh or agent carries over. The
// engine owns the system; `navigation_` only points to it and is valid as long as `engine_` lives.
class NavigationSystemTest : public ::testing::Test {
protected:
    NavigationSystemTest() { navigation_ = &engine_.AddSystem(std::make_unique<NavigationSystem>()); }

    // The builder has run by the time this returns, so tests can use the Refs it fills straight
    // afterwards. Loading a second index replaces the scene loaded before.
    void Load(std::function<void()> builder, int index = 0) {
        engine_.Scenes().Register(index, "Scene" + std::to_string(index), std::move(builder));
        engine_.Scenes().LoadSceneNow(index);
    }
    // Runs frames until `done` holds; the seconds it took, or -1 after `limit`.
    double RunUntil(const std::function<bool()>& done, double limit) {
        // `done` is asked before each frame, so a condition that already holds returns 0 and
        // success is any result of at least 0. A `done` that is always false turns this into a
        // plain wait of `limit` seconds. Multiplying the frame number avoids the rounding error a
        // running sum would gather.
        for (int frame = 0; frame * kFrame <= limit; ++frame) {
            if (done()) return frame * kFrame;
            engine_.RunFrame(kFrame);
        }
        return -1.0;
    }

    Engine engine_;
    NavigationSystem* navigation_ = nullptr;
};

TEST_F(NavigationSystemTest, AgentWalksThroughTheDoorwayToItsDestinationAndItsNodeFollows) {
    // Opened before the scene loads, so the check at the end covers errors from building the mesh
    // as well as from walking.
    LogCapture capture;
    Ref<NavMeshAgent> agent;
    Load([&] {
        TwoRooms();
        SceneObject* walker = SceneObject::Create("Walker");
        walker->GetTransform().SetPosition(Vector3(-6.0f, 0.5f, -5.0f));
        auto* component = walker->AddComponent<NavMeshAgent>();
        component->speed = 4.0f;
        component->baseOffset = 0.5f;
        agent = component;
    });
    ASSERT_TRUE(navigation_->Mesh().IsBuilt());
    EXPECT_EQ(navigation_->SurfaceCount(), 3u);
    ASSERT_TRUE(agent->IsRegistered());

    const Vector3 destination(-6.0f, 0.0f, 5.0f);
    ASSERT_TRUE(agent->SetDestination(destination));
    Transform& node = agent->GetTransform();
    bool passedTheDoorway = false;
    const double took = RunUntil(
        [&] {
            const Vector3 p = node.Position();
            // Once set, the flag stays set. At 4 m/s the agent moves about 0.07 m a frame, so it
            // cannot jump over the 0.6 m band around the wall line unseen.
            if (std::abs(p.z) < 0.3f) passedTheDoorway = passedTheDoorway || std::abs(p.x) < 1.0f;
            return agent->HasArrived();
        },
        20.0);
    ASSERT_GE(took, 0.0) << "the agent never arrived";
    EXPECT_TRUE(passedTheDoorway) << "the agent crossed the wall instead of going through the doorway";
    // Straight from (-6, -5) to the doorway and on to (-6, 5) is about 15.6 m at 4 m/s.
    EXPECT_GT(took, 3.5);
    EXPECT_LT(Horizontal(node.Position(), destination), 0.1f);
    // On the floor (the mesh lies within half a voxel of it), raised by the base offset.
    EXPECT_NEAR(node.Position().y, 0.5f, 0.051f);
    EXPECT_EQ(agent->PathStatus(), NavPathStatus::Complete);
    // With no corner left in between, the remaining distance is the straight horizontal one to the
    // destination.
    EXPECT_FLOAT_EQ(agent->RemainingDistance(), Horizontal(node.Position(), agent->Destination()));
    EXPECT_TRUE(capture->Messages(LogLevel::Error).empty());
}

TEST_F(NavigationSystemTest, ObstacleEnabledAtRunTimeClosesTheDoorwayUntilItIsDisabled) {
    Ref<NavMeshObstacle> gate;
    Ref<NavMeshAgent> agent;
    Load([&] {
        TwoRooms();
        SceneObject* object = SceneObject::Create("Gate");
        object->GetTransform().SetPosition(Vector3(0.0f, 1.0f, 0.0f));
        auto* obstacle = object->AddComponent<NavMeshObstacle>();
        // Full size again: 3 m wide around x = 0, so the gate reaches 0.5 m into the wall on
        // either side of the 2 m doorway.
        obstacle->size = Vector3(3.0f, 2.0f, 1.0f);
        // Switched off while the scene is still being built, so the level starts with an open
        // doorway.
        obstacle->SetEnabled(false);
        gate = obstacle;
        SceneObject* walker = SceneObject::Create("Walker");
        walker->GetTransform().SetPosition(Vector3(0.0f, 0.0f, -4.0f));
        agent = walker->AddComponent<NavMeshAgent>();
    });
    // The reference is taken once and later reads see each change, because the system alters this
    // mesh in place.
    const NavMesh& mesh = navigation_->Mesh();
    const Vector3 from(0.0f, 0.0f, -4.0f);
    const Vector3 to(0.0f, 0.0f, 4.0f);
    ASSERT_EQ(mesh.CalculatePath(from, to).status, NavPathStatus::Complete);
    EXPECT_FALSE(gate->IsCarving());

    gate->SetEnabled(true);
    // The obstacle reports carving at once, but paths change only after the frame below.
    EXPECT_TRUE(gate->IsCarving());
    engine_.RunFrame(kFrame);
    EXPECT_EQ(mesh.CalculatePath(from, to).status, NavPathStatus::Partial);
    // Accepted although the goal lies behind the closed gate; a destination that can be reached
    // only in part is no failure.
    ASSERT_TRUE(agent->SetDestination(to));
    RunUntil([] { return false; }, 4.0);
    EXPECT_LT(agent->GetTransform().Position().z, 0.0f) << "the agent walked through the closed doorway";

    // Sinking the gate and switching it off, as an unlocked area does, opens the way again.
    gate->GetTransform().SetPosition(Vector3(0.0f, -1.0f, 0.0f));
    gate->SetEnabled(false);
    EXPECT_FALSE(gate->IsCarving());
    engine_.RunFrame(kFrame);
    EXPECT_EQ(mesh.CalculatePath(from, to).status, NavPathStatus::Complete);
    // Asks for the same goal again, now that a complete path exists.
    ASSERT_TRUE(agent->SetDestination(to));
    EXPECT_GE(RunUntil([&] { return agent->HasArrived(); }, 10.0), 0.0);
}

TEST_F(NavigationSystemTest, MovedObstacleIsCarvedAgainWhereItNowStands) {
    Ref<NavMeshObstacle> block;
    Load([&] {
        Box("Floor", Vector3(0.0f, -0.5f, 0.0f), Vector3(20.0f, 1.0f, 20.0f));
        SceneObject* object = SceneObject::Create("Block");
        object->GetTransform().SetPosition(Vector3(-5.0f, 1.0f, 0.0f));
        auto* obstacle = object->AddComponent<NavMeshObstacle>();
        obstacle->shape = NavMeshObstacleShape::Cylinder;
        obstacle->radius = 1.0f;
        block = obstacle;
    });
    engine_.RunFrame(kFrame);
    const NavMesh& mesh = navigation_->Mesh();
    // The sample radius of 0.5 is smaller than the cylinder's radius of 1, so the search cannot
    // reach past the carved area to free floor.
    EXPECT_FALSE(mesh.SamplePosition(Vector3(-5.0f, 0.0f, 0.0f), 0.5f).has_value());
    EXPECT_TRUE(mesh.SamplePosition(Vector3(5.0f, 0.0f, 0.0f), 0.5f).has_value());

    // Only the node moves; nothing tells the obstacle. The next frame has to notice it, free the
    // old place and carve the new one.
    block->GetTransform().SetPosition(Vector3(5.0f, 1.0f, 0.0f));
    engine_.RunFrame(kFrame);
    EXPECT_TRUE(mesh.SamplePosition(Vector3(-5.0f, 0.0f, 0.0f), 0.5f).has_value());
    EXPECT_FALSE(mesh.SamplePosition(Vector3(5.0f, 0.0f, 0.0f), 0.5f).has_value());
    // Still one obstacle: the carving was replaced, not added to.
    EXPECT_EQ(mesh.ObstacleCount(), 1u);
}

TEST_F(NavigationSystemTest, TeleportedNodeWarpsItsAgentAndIsStoppedHaltsItOnItsPath) {
    Ref<NavMeshAgent> agent;
    Load([&] {
        Box("Floor", Vector3(0.0f, -0.5f, 0.0f), Vector3(40.0f, 1.0f, 40.0f));
        SceneObject* walker = SceneObject::Create("Walker");
        walker->GetTransform().SetPosition(Vector3(-15.0f, 0.0f, 0.0f));
        agent = walker->AddComponent<NavMeshAgent>();
    });
    Transform& node = agent->GetTransform();
    ASSERT_TRUE(agent->SetDestination(Vector3(15.0f, 0.0f, 0.0f)));
    RunUntil([] { return false; }, 1.0);
    // Read before the teleport, to show that the agent was really under way when its node was
    // moved.
    const float walked = node.Position().x;
    EXPECT_GT(walked, -15.0f + 1.0f);

    // Game code moves the node: the agent goes on from there.
    node.SetPosition(Vector3(0.0f, 0.0f, 10.0f));
    engine_.RunFrame(kFrame);
    // After one frame the node is still near where it was put, so the agent took over the new
    // position and did not pull the node back to its old one.
    EXPECT_LT(Horizontal(node.Position(), Vector3(0.0f, 0.0f, 10.0f)), 0.2f);
    EXPECT_TRUE(agent->HasPath());

    // Stopping keeps the path, which is what lets the agent go on later without a new destination.
    agent->isStopped = true;
    RunUntil([] { return false; }, 2.0);  // time to slow down
    const Vector3 halted = node.Position();
    RunUntil([] { return false; }, 1.0);
    // Compared with a position taken after braking, so the second in between must bring no more
    // than 1 cm of drift.
    EXPECT_LT(Horizontal(node.Position(), halted), 0.01f);
    EXPECT_TRUE(agent->HasPath());

    agent->isStopped = false;
    // From around (0, 10) to (15, 0) is some 18 m, so 15 s leaves ample time.
    EXPECT_GE(RunUntil([&] { return agent->HasArrived(); }, 15.0), 0.0);
    EXPECT_LT(Horizontal(node.Position(), Vector3(15.0f, 0.0f, 0.0f)), 0.1f);
}

TEST_F(NavigationSystemTest, SceneWithoutSurfacesLeavesTheMeshEmptyAndAgentsIdle) {
    LogCapture capture;
    // Loads a scene with surfaces first, so that the unbuilt mesh later on proves the old one was
    // dropped with its scene.
    Load([] { TwoRooms(); }, 0);
    ASSERT_TRUE(navigation_->Mesh().IsBuilt());
    Ref<NavMeshAgent> agent;
    Load(
        [&] {
            SceneObject* walker = SceneObject::Create("Walker");
            walker->GetTransform().SetPosition(Vector3(2.0f, 0.0f, 2.0f));
            agent = walker->AddComponent<NavMeshAgent>();
        },
        1);
    EXPECT_FALSE(navigation_->Mesh().IsBuilt());
    // Without a mesh the request is refused, and the next frame must leave the node exactly where
    // it stood.
    EXPECT_FALSE(agent->SetDestination(Vector3(5.0f, 0.0f, 5.0f)));
    engine_.RunFrame(kFrame);
    EXPECT_EQ(agent->GetTransform().Position(), Vector3(2.0f, 0.0f, 2.0f));
    // A scene with no surfaces is a normal case and must log no error.
    EXPECT_TRUE(capture->Messages(LogLevel::Error).empty());
}

}  // namespace
}  // namespace engine

/*
 * Checks the route's next point on a small walled floor: round the wall through its gap, straight
 * to the goal when nothing is between, and the bare goal without a navigation system. The fixture
 * builds the same boxes either way, so the last case differs only in the missing system.
 */
#include "game/autopilot_route.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/scene_object.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation_system.h"
#include "tests/support/game_fixture.h"

using engine::Vector3;

namespace {

constexpr float kGround = game::AutopilotRoute::kFloorHeight;

class AutopilotRouteScene : public testsupport::GameFixture {
protected:
    // A floor of 20 x 20 m cut in two by a wall across z = 0 that leaves a gap at x 5..10.
    void BuildFloorAndWall(bool withNavigation = true) {
        if (withNavigation) Eng().AddSystem(std::make_unique<engine::NavigationSystem>());
        Build([] {
            auto box = [](const char* name, const Vector3& centre, const Vector3& size) {
                engine::SceneObject* object = engine::SceneObject::Create(name);
                object->GetTransform().SetPosition(centre);
                object->AddComponent<engine::NavMeshSurface>()->size = size;
            };
            // The box is 1 m high and centred half a metre below kGround, so its top is the
            // ground.
            box("Floor", {0, kGround - 0.5f, 0}, {20, 1, 20});
            // Centred at x = -2.5 and 15 m long, the wall covers x -10 to 5.
            box("Wall", {-2.5f, kGround + 2, 0}, {15, 4, 1});
        });
        Frames(1);
    }
};

TEST_F(AutopilotRouteScene, TheWayRoundAWallLeadsToItsGapAndAnOpenWayStraightToTheGoal) {
    BuildFloorAndWall();
    const Vector3 next = game::AutopilotRoute::NextPoint({0, kGround, -5}, {0, kGround, 5});
    EXPECT_GT(next.x, 4.5f) << next;
    EXPECT_NEAR(next.z, 0, 1.5f) << next;
    // A spider up on the wall asks for the same floor path.
    EXPECT_GT(game::AutopilotRoute::NextPoint({0, kGround + 3, -5}, {0, kGround, 5}).x, 4.5f);
    // Start and goal both lie at z below 0, on one side of the wall.
    const Vector3 open = game::AutopilotRoute::NextPoint({-5, kGround, -5}, {5, kGround, -8});
    EXPECT_EQ(open, Vector3(5, kGround, -8));
}

TEST_F(AutopilotRouteScene, WithoutANavigationMeshTheGoalItselfIsTheWay) {
    BuildFloorAndWall(false);
    EXPECT_EQ(game::AutopilotRoute::NextPoint({0, kGround, -5}, {0, kGround, 5}), Vector3(0, kGround, 5));
}

}  // namespace

/*
 * Moves a CharacterController through a small scene of boxes and checks where it ends up. SetUp
 * builds the scene and runs one step. The tests then call Move directly, with no further steps,
 * and read the position through At().
 */
#include "engine/physics/character_controller.h"

#include <gtest/gtest.h>

#include "tests/engine/physics/physics_scene_fixture.h"

namespace physicstest {
namespace {

class CharacterControllerTest : public PhysicsScene {
protected:
    CharacterController* controller = nullptr;
    void SetUp() override {
        Build([this] {
            Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
            Box("Wall", {0, 1, 3}, {20, 2, 1});
            Box("Trigger", {-3, 0.5f, 0}, {1, 1, 1}, /*isTrigger=*/true);
            SceneObject* body = SceneObject::Create("Body");
            body->GetTransform().SetPosition({0, 1, 0});
            // Child of the body and placed right on it: the expected distances hold only if the
            // controller's own moves are not blocked by it.
            Box("OwnCollider", {0, 1, 0}, {0.2f, 0.2f, 0.2f}, false, body);
            controller = body->AddComponent<CharacterController>();
        });
        Steps(1);
    }
    Vector3 At() const { return controller->GetTransform().Position(); }
};

TEST_F(CharacterControllerTest, FallsOntoTheGroundAndIsGroundedOnlyWhileAMoveDownEndsOnIt) {
    controller->Move({0, -0.4f, 0});
    EXPECT_FLOAT_EQ(At().y, 0.6f);
    EXPECT_FALSE(controller->IsGrounded());
    // Only 0.6 is left above the floor top at y = 0, so the rest of the 5 is cut off.
    controller->Move({0, -5, 0});
    EXPECT_NEAR(At().y, 0.0f, 1e-5f);
    EXPECT_TRUE(controller->IsGrounded());
    controller->Move({0, 1, 0});
    EXPECT_NEAR(At().y, 1.0f, 1e-5f);
    EXPECT_FALSE(controller->IsGrounded());
}

TEST_F(CharacterControllerTest, StopsItsRadiusShortOfAWallAndWalksThroughTriggers) {
    controller->Move({0, -5, 0});
    controller->Move({0, 0, 10});
    // The wall is centred at z = 3 and is 1 thick, so its near face is at 2.5.
    EXPECT_NEAR(At().z, 2.5f - controller->radius, 1e-4f);
    controller->Move({-10, 0, 0});
    EXPECT_NEAR(At().x, -10.0f, 1e-4f);
}

}  // namespace
}  // namespace physicstest

#include "engine/navigation/spline_path.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

// An L-shaped path, 10 along +z then 10 along +x, on an object moved 5 up.
class SplinePathTest : public ::testing::Test {
protected:
    SplinePathTest() {
        engine::SceneObject* object = engine::SceneObject::Create("Path");
        object->GetTransform().SetPosition({0, 5, 0});
        path = object->AddComponent<engine::SplinePath>();
        path->points = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}};
    }
    static void ExpectNear(const Vector3& actual, const Vector3& expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }
    engine::Engine engine_;
    engine::SplinePath* path = nullptr;
};

TEST_F(SplinePathTest, FindsTheNearestPointAndHowFarAlongItLies) {
    EXPECT_FLOAT_EQ(path->Length(), 20.0f);
    ExpectNear(path->ClosestPoint({3, 0, 4}), {0, 5, 4});
    EXPECT_NEAR(path->ClosestDistance({3, 0, 4}), 4.0f, 1e-4f);
    ExpectNear(path->ClosestPoint({6, 5, 14}), {6, 5, 10});
    EXPECT_NEAR(path->ClosestDistance({6, 5, 14}), 16.0f, 1e-4f);
    ExpectNear(path->ClosestPoint({0, 5, -7}), {0, 5, 0});
}

TEST_F(SplinePathTest, FacesAlongTheSegmentAtADistanceAndWrapsOrHoldsPastTheEnd) {
    ExpectNear(path->RotationAtDistance(4) * Vector3::Forward(), Vector3::Forward());
    ExpectNear(path->RotationAtDistance(15) * Vector3::Forward(), Vector3::Right());
    ExpectNear(path->RotationAtDistance(24, /*wrap=*/true) * Vector3::Forward(), Vector3::Forward());
    ExpectNear(path->RotationAtDistance(24) * Vector3::Forward(), Vector3::Right());
    path->closed = true;
    EXPECT_NEAR(path->Length(), 20.0f + 14.142136f, 1e-3f);
    path->points.resize(1);
    EXPECT_FLOAT_EQ(path->Length(), 0.0f);
    ExpectNear(path->ClosestPoint({9, 9, 9}), {0, 5, 0});
}

}  // namespace

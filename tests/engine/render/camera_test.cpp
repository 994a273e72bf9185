/*
 * Checks how a camera maps world points to the viewport and back, and which camera counts as the
 * main one. Each test gets a fresh engine with one loaded scene and builds its cameras as
 * components of scene objects. Expected values come from the geometry of the view or from the
 * camera's own matrices. The screen is reached through a global accessor, and its shape enters
 * every projection, so the fixture sets it before each test.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/math/quaternion.h"
#include "engine/render/screen.h"
#include "tests/engine/math/math_assertions.h"

using engine::Camera;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;
using engine::testing_support::VectorNear;

namespace {

class CameraTest : public ::testing::Test {
protected:
    // The resolution is set anew for each test because one of them changes it to a square. The
    // scene is loaded at once, so it is there before the test body creates objects.
    CameraTest() {
        engine::Screen::Current().SetResolution(1920, 1080);
        engine_.Scenes().Register(0, "Test", [] {});
        engine_.Scenes().LoadSceneNow(0);
    }

    Camera* AddCamera(const std::string& name, const std::string& tag = std::string(Camera::kMainCameraTag)) {
        SceneObject* o = SceneObject::Create(name);
        o->SetTag(tag);
        return o->AddComponent<Camera>();
    }

    engine::Engine engine_;
};

// Half the height of the view at distance 1 for a vertical angle in degrees: 90 gives tan 45° = 1.
float TanHalf(float degrees) { return std::tan(degrees * 0.5f * 3.14159265f / 180.0f); }

TEST_F(CameraTest, PointStraightAheadIsInTheMiddleAtItsDistance) {
    Camera* camera = AddCamera("Main");
    camera->GetTransform().SetPosition({3, 4, -2});
    camera->GetTransform().SetRotation(Quaternion::Euler(30, 45, 0));
    const Vector3 ahead = camera->GetTransform().Position() + camera->GetTransform().Forward() * 12.0f;
    EXPECT_TRUE(VectorNear(camera->WorldToViewportPoint(ahead), {0.5f, 0.5f, 12.0f}, 1e-4f));
}

TEST_F(CameraTest, FrustumEdgesMapToViewportEdges) {
    Camera* camera = AddCamera("Main");
    const float d = 10.0f;
    const float up = d * TanHalf(camera->FieldOfView());
    // Multiplying from the left keeps this in floats; 1920 / 1080 on its own in integers would be
    // 1.
    const float right = up * 1920.0f / 1080.0f;
    EXPECT_TRUE(VectorNear(camera->WorldToViewportPoint({0, up, d}), {0.5f, 1.0f, d}, 1e-4f));
    EXPECT_TRUE(VectorNear(camera->WorldToViewportPoint({-right, 0, d}), {0.0f, 0.5f, d}, 1e-4f));
    EXPECT_LT(camera->WorldToViewportPoint({0, 0, -d}).z, 0.0f);

    const Vector3 world{1.5f, -2.0f, 7.0f};
    EXPECT_TRUE(VectorNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(world)), world, 1e-4f));

    // Without perspective the size is half the view's height whatever the depth: 4 up is the top
    // edge, and 4 * 1920 / 1080, about 7.11, is the right edge.
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(4.0f);
    EXPECT_TRUE(VectorNear(camera->WorldToViewportPoint({0, 4, 3}), {0.5f, 1.0f, 3.0f}, 1e-4f));
    EXPECT_TRUE(VectorNear(camera->ViewportToWorldPoint({1.0f, 0.5f, 3.0f}), {4.0f * 1920 / 1080, 0, 3}, 1e-4f));
}

// A projection made once is reused for the next point only while nothing it depends on has changed: each of the
// camera's node, its parent, the lens and the screen's shape changes the answer at once.
TEST_F(CameraTest, ViewportPointsFollowEveryChangeOfTheNodeItsParentTheLensAndTheScreen) {
    Camera* camera = AddCamera("Main");
    SceneObject* rig = SceneObject::Create("Rig");
    camera->Owner()->GetTransform().SetParent(&rig->GetTransform());
    const Vector3 target{0, 0, 10};
    EXPECT_TRUE(VectorNear(camera->WorldToViewportPoint(target), {0.5f, 0.5f, 10.0f}, 1e-4f));
    const auto expectFresh = [&](const char* what) {
        const Vector3 cached = camera->WorldToViewportPoint(target);
        const Vector3 seen = camera->WorldToCameraMatrix().MultiplyPoint3x4(target);
        const Vector3 fresh = Matrix4x4::ViewportPoint(camera->ProjectionMatrix(), seen);
        EXPECT_TRUE(VectorNear(cached, fresh, 1e-6f)) << what;
    };

    camera->GetTransform().SetLocalPosition({0, 0, 4});
    expectFresh("node moved");
    // Node at 4, target at 10, so depth 6: a fixed number, independent of the matrices expectFresh
    // relies on.
    EXPECT_NEAR(camera->WorldToViewportPoint(target).z, 6.0f, 1e-4f);
    // This also takes the target off the view's axis, about 5 to the side at depth 4.66. Straight
    // ahead it would stay at the middle under any lens or screen shape, and the checks below would
    // prove nothing.
    rig->GetTransform().SetRotation(Quaternion::Euler(0, 30, 0));
    expectFresh("parent turned");
    camera->SetFieldOfView(90.0f);
    expectFresh("field of view");
    engine::Screen::Current().SetResolution(1000, 1000);
    expectFresh("screen shape");
    camera->SetOrthographic(true);
    expectFresh("orthographic");
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainOnAnActiveObject) {
    EXPECT_EQ(Camera::Main(), nullptr);
    AddCamera("Side", "Untagged");
    // Right tag but disabled, while the one before is enabled but wrongly tagged: neither may be
    // picked.
    AddCamera("Off")->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);

    Camera* first = AddCamera("First");
    Camera* second = AddCamera("Second");
    EXPECT_EQ(Camera::Main(), first);
    first->Owner()->SetActive(false);
    EXPECT_EQ(Camera::Main(), second);
}

}  // namespace

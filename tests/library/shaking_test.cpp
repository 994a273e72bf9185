#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scene_object.h"
#include "engine/math/quaternion.h"
#include "library/halvex_tools.h"
#include "tests/library/tween_fixture.h"

using namespace studio;

using engine::Quaternion;
using engine::Vector3;

namespace {

// Frames of 1/32 s, so that every swing ends on a frame.
class Shakes : public testsupport::TweenFixture {
protected:
    void SetUp() override {
        TweenFixture::SetUp();
        Frames(1, kShakeFrame);
    }
    void ShakeStep() { Frames(1, kShakeFrame); }
    static constexpr double kShakeFrame = 1.0 / 32;
};

// The signed angle about z of `q` relative to `base`, in degrees.
float TurnAboutZ(const Quaternion& base, const Quaternion& q) {
    float z = (base.Inverse() * q).EulerAngles().z;
    return z > 180 ? z - 360 : z;
}

TEST_F(Shakes, SwingsHalfOutThenThroughTheStartAndBackInDurationPlusOneFrame) {
    // Under a turned parent and with a turned start: the swings happen in the node's own frame.
    engine::SceneObject* parent = engine::SceneObject::Create("parent");
    parent->GetTransform().SetLocalRotation(Quaternion::Euler(0, 45, 0));
    Node().SetParent(&parent->GetTransform(), false);
    const Quaternion start = Quaternion::Euler(0, 0, 30);
    Node().SetLocalRotation(start);

    int completedAt = 0;
    int step = 1;
    // Two swings over 0.25 s: s = 0.125, so 0.0625 out, 0.125 through, 0.0625 back: 8 frames, then the end.
    HalvexTools::ShakingUI(Node(), 10, 2, 0.25f, 0, {}, [&] { completedAt = step; });
    std::vector<float> turns{TurnAboutZ(start, Node().LocalRotation())};
    for (step = 2; step <= 10; ++step) {
        ShakeStep();
        turns.push_back(TurnAboutZ(start, Node().LocalRotation()));
    }
    const std::vector<std::pair<int, float>> checkpoints{{1, 5}, {2, 10}, {4, 0}, {6, -10}, {8, 0}, {9, 0}};
    for (auto [at, turn] : checkpoints) EXPECT_NEAR(turns[at - 1], turn, 1e-3f) << "step " << at;
    EXPECT_EQ(Node().LocalRotation(), start);  // exactly
    EXPECT_EQ(completedAt, 9);
}

TEST_F(Shakes, OneSwingGoesOutAndBackAndNoSwingsCountAsOne) {
    for (int swings : {1, 0}) {
        SCOPED_TRACE(swings);
        bool completed = false;
        Node().SetLocalRotation(Quaternion::Identity());
        HalvexTools::Shaking(Node(), Vector3(0, 0, 1), 20, swings, 0.125f, 0, {}, [&] { completed = true; });
        ShakeStep();
        EXPECT_NEAR(TurnAboutZ(Quaternion::Identity(), Node().LocalRotation()), 20, 1e-3f);
        Frames(2, kShakeFrame);
        EXPECT_FALSE(completed);
        ShakeStep();
        EXPECT_TRUE(completed);
        EXPECT_EQ(Node().LocalRotation(), Quaternion::Identity());
    }
}

}  // namespace

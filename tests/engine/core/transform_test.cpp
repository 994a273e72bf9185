/*
 * Checks how a transform derives its world pose from its parents and how change stamps tell what
 * was written since. The stamps come from one counter shared by all transforms, so a caller can
 * remember the latest value and later ask whether a pose is newer. A write stamps just the node
 * written; a change higher up is found by looking at the ancestors as well.
 */
#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"

using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

namespace {

// Compares with a tolerance because a rotation built from degrees does not give exact zeros and
// ones in floats.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

struct TransformTest : ::testing::Test {
    // Members are initialised in the order they are declared, so the engine exists before the two
    // objects are created, and the parent before the child that takes it.
    engine::Engine engine;
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("child", parent);
};

TEST_F(TransformTest, WorldPoseComposesTheParentChainAndReparentingKeepsIt) {
    parent->GetTransform().SetPosition(Vector3(10, 0, 0));
    parent->GetTransform().SetEulerAngles(Vector3(0, 90, 0));
    parent->GetTransform().SetLocalScale(Vector3(2, 2, 2));
    // Scale applies first, then rotation, then position: (0, 0, 1) doubles to (0, 0, 2), the
    // quarter turn about y makes it (2, 0, 0), and the parent's 10 gives 12.
    child->GetTransform().SetLocalPosition(Vector3(0, 0, 1));
    ExpectNear(child->GetTransform().Position(), Vector3(12, 0, 0));  // forward of a parent turned to +x, scaled
    ExpectNear(child->GetTransform().Forward(), Vector3(1, 0, 0));
    // With true the world pose is kept, so the parent's scale of 2 moves into the local scale.
    // With false, as below, the local values stay and the world pose changes instead.
    child->GetTransform().SetParent(nullptr, true);
    ExpectNear(child->GetTransform().Position(), Vector3(12, 0, 0));
    ExpectNear(child->GetTransform().LocalScale(), Vector3(2, 2, 2));
    child->GetTransform().SetParent(&parent->GetTransform(), false);
    ExpectNear(child->GetTransform().LocalPosition(), Vector3(12, 0, 0));
    EXPECT_FALSE(parent->GetTransform().IsChildOf(child->GetTransform()));
    parent->GetTransform().SetParent(&child->GetTransform());  // a cycle is refused
    EXPECT_EQ(parent->GetTransform().Parent(), nullptr);
}

TEST_F(TransformTest, ChangeStampsGrowWithEveryWriteToThePoseOrTheParent) {
    const uint64_t before = Transform::LatestChangeStamp();
    child->GetTransform().SetLocalPosition(Vector3(1, 2, 3));
    const uint64_t afterWrite = child->GetTransform().ChangeStamp();
    EXPECT_GT(afterWrite, before);
    EXPECT_EQ(Transform::LatestChangeStamp(), afterWrite);
    // A parent's move changes the child's world pose: the parent's stamp says so, the child's stays.
    parent->GetTransform().SetPosition(Vector3(0, 5, 0));
    EXPECT_GT(parent->GetTransform().ChangeStamp(), afterWrite);
    EXPECT_EQ(child->GetTransform().ChangeStamp(), afterWrite);
    child->GetTransform().SetParent(nullptr);
    EXPECT_GT(child->GetTransform().ParentStamp(), afterWrite);
    EXPECT_EQ(child->GetTransform().ParentStamp(), child->GetTransform().ChangeStamp());
}

TEST_F(TransformTest, APoseHasChangedSinceAStampWhenTheNodeOrAnAncestorWasWrittenAfterIt) {
    SceneObject* grandchild = SceneObject::Create("grandchild", child);
    const uint64_t stamp = Transform::LatestChangeStamp();
    EXPECT_FALSE(grandchild->GetTransform().PoseChangedSince(stamp));
    // Raises the shared counter from outside the grandchild's chain of ancestors, so a newer
    // latest stamp alone does not count as a change.
    SceneObject::Create("sibling", parent)->GetTransform().SetLocalPosition(Vector3(1, 0, 0));
    EXPECT_FALSE(grandchild->GetTransform().PoseChangedSince(stamp));
    parent->GetTransform().SetLocalScale(Vector3(2, 2, 2));
    EXPECT_TRUE(grandchild->GetTransform().PoseChangedSince(stamp));
    // The parent made the latest write, so its stamp equals the one asked about: equal is not
    // changed, only greater is.
    EXPECT_FALSE(parent->GetTransform().PoseChangedSince(Transform::LatestChangeStamp()));
    grandchild->GetTransform().SetParent(&parent->GetTransform());
    EXPECT_TRUE(grandchild->GetTransform().PoseChangedSince(parent->GetTransform().ChangeStamp()));
}

}  // namespace

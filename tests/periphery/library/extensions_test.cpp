/*
 * Exercises delayed calls, child searches, layer masks and transform resets on small scenes.
 * Objects are made inside Build and time moves through Frames, so a test decides exactly which
 * frame a delayed call may run in. The mask helper works on plain integers and needs no engine,
 * hence the bare TEST there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "library/behaviour_extensions.h"
#include "library/layer_mask_extensions.h"
#include "periphery/library/scene_object_extensions.h"
#include "periphery/library/transform_deep_child_extension.h"
#include "periphery/library/transform_extensions.h"
#include "tests/support/engine_fixture.h"

using namespace studio;

using engine::SceneObject;
using engine::Vector3;

namespace {

class Host : public engine::Component {};

using Extensions = testsupport::EngineFixture;

TEST_F(Extensions, InvokeRunsAtTheNextFrameAtTheEarliestAndDiesWithItsObject) {
    Host* host = nullptr;
    Build([&] { host = SceneObject::Create("host")->AddComponent<Host>(); });
    std::vector<std::string> calls;
    BehaviourExtensions::Invoke(host, [&] { calls.push_back("zero"); }, 0);
    BehaviourExtensions::Invoke(host, [&] { calls.push_back("later"); }, 0.05f);
    EXPECT_TRUE(calls.empty());
    Frames(1, 0.02);
    EXPECT_EQ(calls, std::vector<std::string>{"zero"});
    BehaviourExtensions::Invoke(host, [&] { calls.push_back("dropped"); }, 0);
    host->Owner()->SetActive(false);
    host->Owner()->SetActive(true);
    // The first frame used 0.02 s of the 0.05 s delay and these three bring the total to 0.08 s,
    // so "later" would be due by now. Reactivating the object does not revive it.
    Frames(3, 0.02);
    EXPECT_EQ(calls, (std::vector<std::string>{"zero"}));  // "later" died with the deactivation too
}

TEST_F(Extensions, InvokeRefusesAnEmptyActionAtTheCall) {
    Host* host = nullptr;
    Build([&] { host = SceneObject::Create("host")->AddComponent<Host>(); });
    engine::LogCapture capture;
    BehaviourExtensions::Invoke(host, nullptr, 0);
    BehaviourExtensions::Invoke(nullptr, [] {}, 0);
    EXPECT_EQ(capture->Messages(engine::LogLevel::Error).size(), 2u);
    Frames(2);
    // The errors are logged at the call, and neither refused call leaves a routine behind.
    EXPECT_EQ(Eng().Routines().Count(), 0u);
}

TEST_F(Extensions, BreadthAndDepthSearchesDifferOnSelfAndDepth) {
    SceneObject* root = nullptr;
    Build([&] {
        root = SceneObject::Create("target");
        SceneObject* a = SceneObject::Create("a", root);
        SceneObject* deep = SceneObject::Create("target", SceneObject::Create("a1", a));
        deep->SetTag("deep");
        // Created after "a", so a depth-first walk reaches the deep namesake before this sibling.
        SceneObject::Create("target", root)->SetTag("shallow");
    });
    engine::Transform& t = root->GetTransform();
    // The breadth search tests its starting node first; the depth search skips it.
    EXPECT_EQ(TransformDeepChildExtension::FindDeepChildBreadth(&t, "target"), &t);
    EXPECT_EQ(TransformDeepChildExtension::FindDeepChildDepth(&t, "target")->Owner().Tag(), "deep");
    EXPECT_EQ(TransformDeepChildExtension::FindDeepChildBreadth(&t, "a1")->Owner().Name(), "a1");
    EXPECT_EQ(TransformDeepChildExtension::FindDeepChildBreadth(&t, "none"), nullptr);
    EXPECT_EQ(TransformDeepChildExtension::FindDeepChildDepth(&t, "none"), nullptr);
    // Each index goes one level down: a, then a1, then the deep target. An empty path stays at the
    // object itself.
    EXPECT_EQ(SceneObjectExtensions::GetChild(*root, std::vector<int>{0, 0, 0})->Owner().Tag(), "deep");
    EXPECT_EQ(SceneObjectExtensions::GetChild(*root, std::vector<int>{}), &t);
}

TEST(LayerMask, ContainsTestsTheLayerModulo32) {
    const uint32_t mask = 1u << 3;
    EXPECT_TRUE(LayerMaskExtensions::Contains(mask, 3));
    EXPECT_TRUE(LayerMaskExtensions::Contains(mask, 35));
    EXPECT_FALSE(LayerMaskExtensions::Contains(mask, 4));
    EXPECT_FALSE(LayerMaskExtensions::Contains(0, 3));
}

TEST_F(Extensions, ResetTransformationPutsTheNodeAtTheWorldOrigin) {
    SceneObject* child = nullptr;
    Build([&] {
        SceneObject* parent = SceneObject::Create("parent");
        parent->GetTransform().SetPosition(Vector3(5, 2, -3));
        child = SceneObject::Create("child", parent);
        child->GetTransform().SetLocalPosition(Vector3(1, 1, 1));
        child->GetTransform().SetLocalScale(Vector3(2, 2, 2));
    });
    // The child stands at world (6, 3, -2), so reaching the origin takes a local position of (-5,
    // -2, 3), not zero.
    TransformExtensions::ResetTransformation(child->GetTransform());
    const Vector3 p = child->GetTransform().Position();
    EXPECT_NEAR(p.x, 0, 1e-5);
    EXPECT_NEAR(p.y, 0, 1e-5);
    EXPECT_NEAR(p.z, 0, 1e-5);
    EXPECT_EQ(child->GetTransform().LocalScale(), Vector3(1, 1, 1));
    TransformExtensions::setPosY(child->GetTransform(), 7);
    EXPECT_NEAR(child->GetTransform().Position().y, 7, 1e-5);
    // setPosY works in world space: with the parent at y 2, world 7 is local 5.
    EXPECT_NEAR(child->GetTransform().LocalPosition().y, 5, 1e-5);
}

}  // namespace

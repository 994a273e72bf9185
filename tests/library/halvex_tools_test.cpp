/*
 * Exercises the tween entries of HalvexTools on transforms, interface elements, images, sprites,
 * text and materials. An entry first looks for the component it needs and refuses with a logged
 * error if there is none; otherwise it writes its first value during the call and continues with
 * each Step(). The expected values fit a step of 0.02 s, so a 0.04 s tween is halfway after the
 * call and at its end one step later. Tests step somewhat further than that, so that completion
 * callbacks have run before results are read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "library/bezier_curve.h"
#include "library/easing.h"
#include "library/halvex_tools.h"
#include "library/routine_host.h"
#include "tests/library/tween_fixture.h"

using namespace studio;

using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

using Tools = testsupport::TweenFixture;

TEST_F(Tools, ScaleTo0RunsTheCallerFirstAndThenDeactivatesOnlyWhenAsked) {
    for (bool disable : {true, false}) {
        SCOPED_TRACE(disable);
        // The pass before this one may have left the object inactive and shrunk, so both are
        // restored before the next tween.
        NodeObject().SetActive(true);
        Node().SetLocalScale(Vector3::One());
        bool activeInCallback = false;
        Vector3 scaleInCallback;
        // The callback writes to locals of this loop pass by reference, so the tween has to finish
        // before the pass ends; the three steps below see to that.
        HalvexTools::ScaleTo0(Node(), 0.04f, 0, disable, {}, [&] {
            activeInCallback = NodeObject().ActiveSelf();
            scaleInCallback = Node().LocalScale();
        });
        Step(3);
        // This holds for both values of disable: the callback still sees an active object, because
        // any deactivation comes after it.
        EXPECT_TRUE(activeInCallback);
        // The end scale is a small positive value and not exactly zero.
        EXPECT_EQ(scaleInCallback, Vector3(0.001f, 0.001f, 0.001f));
        EXPECT_EQ(NodeObject().ActiveSelf(), !disable);
        EXPECT_EQ(Node().LocalScale(), Vector3(0.001f, 0.001f, 0.001f));
    }
}

TEST_F(Tools, AdditiveAndExplicitStartEntriesEndWhereTheySay) {
    engine::SceneObject* turner = engine::SceneObject::Create("turner");
    engine::Transform& turn = turner->GetTransform();
    // The tilt makes the order of rotations visible; with an identity start, both orders would
    // give the same result.
    const Quaternion rest = Quaternion::Euler(30, 0, 0);
    turn.SetLocalRotation(rest);
    Node().SetLocalPosition(Vector3(2, 0, 0));

    HalvexTools::LocalPositionAdd(Node(), Vector3(0, 1, 0), 0.04f);
    HalvexTools::LocalEulerAdd(turn, Vector3(0, 90, 0), 0.04f);
    Step(2);
    EXPECT_EQ(Node().LocalPosition(), Vector3(2, 1, 0));
    // The added turn is multiplied on the left, so it acts about the parent's axes and not the
    // tilted ones. Comparing the angle between rotations tolerates rounding.
    EXPECT_LT(Quaternion::Angle(turn.LocalRotation(), Quaternion::Euler(0, 90, 0) * rest), 0.01f);

    // An explicit start replaces the value read from the target, at the first step already.
    HalvexTools::Scale(Node(), Vector3(3, 3, 3), Vector3(5, 5, 5), 0.04f);
    // Halfway from 3 to 5 is 4. Starting from the node's own scale of 1 would have given 3.
    EXPECT_EQ(Node().LocalScale(), Vector3(4, 4, 4));
}

TEST_F(Tools, CurvedPathsFollowTheCubicAndOnlyTheWorldOneOvershootsItsEnd) {
    // Zero offsets: the straight line at e cubed.
    HalvexTools::LocalPosition(Node(), Vector3(8, 0, 0), 0.04f, 0, BezierCurve(Vector3::Zero(), Vector3::Zero()));
    // The end of 8 times 0.5 cubed is 1.
    EXPECT_FLOAT_EQ(Node().LocalPosition().x, 1.0f);  // e = 0.5
    Step(2);
    EXPECT_EQ(Node().LocalPosition(), Vector3(8, 0, 0));

    engine::SceneObject* world = engine::SceneObject::Create("world");
    engine::SceneObject* local = engine::SceneObject::Create("local");
    const BezierCurve straight(Vector3::Zero(), Vector3::Zero());
    const Vector3 end(1, 0, 0);
    // EaseOutBack passes 1 before it settles. At 0.6 of the time it gives about 1.10, whose cube
    // is about 1.33, so the world position runs beyond the end, while the local one is held at 1.
    HalvexTools::Position(world->GetTransform(), end, 0.1f, 0, straight, &Easing::EaseOutBack);
    HalvexTools::LocalPosition(local->GetTransform(), end, 0.1f, 0, straight, &Easing::EaseOutBack);
    float worldMax = 0;
    float localMax = 0;
    for (int i = 0; i < 6; ++i) {
        // The value is read before stepping so that the one written by the call is counted too.
        // Six rounds cover the five steps of a 0.1 s tween.
        worldMax = std::max(worldMax, world->GetTransform().Position().x);
        localMax = std::max(localMax, local->GetTransform().LocalPosition().x);
        Step();
    }
    EXPECT_GT(worldMax, 1.0f);
    EXPECT_FLOAT_EQ(localMax, 1.0f);
    EXPECT_EQ(world->GetTransform().Position(), end);
    EXPECT_EQ(local->GetTransform().LocalPosition(), end);
}

TEST_F(Tools, EntriesRefuseTargetsWithoutTheComponentTheyNeed) {
    using Entry = std::function<engine::RoutineHandle(engine::Transform&)>;
    const std::string noElement(HalvexTools::kNotAnInterfaceElement);
    const std::string noImage(HalvexTools::kNotAnImage);
    const std::string noRenderer(HalvexTools::kNoMeshRenderer);
    // Each entry is wrapped in a lambda so that calls with different parameters fit one signature.
    // The node is a bare transform, so every one of them lacks its component.
    const std::vector<std::pair<Entry, std::string>> cases = {
        {[](engine::Transform& t) { return HalvexTools::PositionUI(t, Vector2(5, 5), 0.1f); }, noElement},
        {[](engine::Transform& t) { return HalvexTools::PositionAddUI(t, Vector3(5, 5, 5), 0.1f); }, noElement},
        {[](engine::Transform& t) { return HalvexTools::EulerUI(t, 90, 0.1f); }, noElement},
        {[](engine::Transform& t) { return HalvexTools::EulerAddUI(t, 90, 0.1f); }, noElement},
        {[](engine::Transform& t) { return HalvexTools::OpacityImageUI(t, 0.5f, 0.1f); }, noImage},
        {[](engine::Transform& t) { return HalvexTools::ColorImageUI(t, Color::Red(), 0.1f); }, noImage},
        {[](engine::Transform& t) { return HalvexTools::FillImageUI(t, 0.1f); }, noImage},
        {[](engine::Transform& t) { return HalvexTools::OpacityMaterial(t, 0.5f, 0.1f); }, noRenderer},
        {[](engine::Transform& t) { return HalvexTools::ColorMaterial(t, Color::Red(), 0.1f); }, noRenderer},
    };
    for (const auto& [entry, message] : cases) {
        SCOPED_TRACE(message);
        // A new capture for each case keeps the message of one entry out of the next comparison.
        engine::LogCapture capture;
        EXPECT_FALSE(entry(Node()));
        EXPECT_EQ(capture->Messages(engine::LogLevel::Error), std::vector<std::string>{message});
    }
    // A refusal comes before any routine is started, so not even the host that runs routines has
    // been created.
    EXPECT_EQ(RoutineHost::InstanceOrNull(), nullptr);
    EXPECT_EQ(Node().LocalRotation(), Quaternion::Identity());
}

TEST_F(Tools, ColourEntriesTakeTheFirstOfImageSpriteAndTextAndChangeOnlyTheAlphaForOpacity) {
    // The three colour channels differ from each other and from white, so an opacity tween that
    // touched them would be noticed.
    const Color own(0.2f, 0.4f, 0.6f, 1.0f);
    engine::SceneObject* imageAndText = engine::SceneObject::Create("image and text");
    auto* image = imageAndText->AddComponent<engine::Image>();
    auto* shadowedText = imageAndText->AddComponent<engine::Text>();
    engine::SceneObject* spriteOnly = engine::SceneObject::Create("sprite");
    auto* sprite = spriteOnly->AddComponent<engine::SpriteRenderer>();
    engine::SceneObject* textOnly = engine::SceneObject::Create("text");
    auto* text = textOnly->AddComponent<engine::Text>();
    image->SetColor(own);
    shadowedText->SetColor(own);
    sprite->SetColor(own);
    text->SetColor(own);

    EXPECT_TRUE(HalvexTools::OpacityImageUI(imageAndText->GetTransform(), 0.15f, 0.1f));
    EXPECT_TRUE(HalvexTools::OpacityImageUI(spriteOnly->GetTransform(), 0.15f, 0.1f));
    EXPECT_TRUE(HalvexTools::ColorImageUI(textOnly->GetTransform(), Color::Black(), Color::White(), 0.1f));
    // The tween runs from black to white in 0.1 s, so one step of 0.02 s gives 0.2.
    EXPECT_NEAR(text->GetColor().r, 0.2f, 1e-6f);  // the explicit start, at the first step
    Step(6);
    EXPECT_EQ(image->GetColor(), own.WithAlpha(0.15f));
    // The image on the same object was taken first, so the text keeps its colour.
    EXPECT_EQ(shadowedText->GetColor(), own);
    EXPECT_EQ(sprite->GetColor(), own.WithAlpha(0.15f));
    EXPECT_EQ(text->GetColor(), Color::White());
}

TEST_F(Tools, MaterialColourTweensWorkOnTheRenderersOwnCopy) {
    auto* renderer = NodeObject().AddComponent<engine::MeshRenderer>();
    auto shared = engine::Material::Create("Standard");
    shared->SetColor(Color(1, 0.5f, 0, 1));
    // The shared material has to be assigned before the tween starts, because the tween works on a
    // copy made from it.
    renderer->SetSharedMaterial(shared);
    HalvexTools::OpacityMaterial(Node(), 0.25f, 0.04f);
    Step(2);
    EXPECT_EQ(renderer->GetMaterial()->GetColor(), Color(1, 0.5f, 0, 0.25f));
    // Other renderers that use the shared material would keep their full alpha.
    EXPECT_EQ(shared->GetColor(), Color(1, 0.5f, 0, 1));
}

TEST_F(Tools, InterfaceEntriesMoveTurnAndFillTheElement) {
    auto* rect = NodeObject().AddComponent<engine::RectTransform>();
    auto* image = NodeObject().AddComponent<engine::Image>();
    rect->SetAnchoredPosition(Vector2(1, 2));
    image->SetFillAmount(0.5f);

    HalvexTools::PositionAddUI(Node(), Vector3(10, 20, 30), 0.04f);
    HalvexTools::EulerUI(Node(), 90, 0.04f);
    HalvexTools::FillImageUI(Node(), 0.04f);
    // Had the fill started from the current 0.5 instead, the first step would show 0.75.
    EXPECT_EQ(image->FillAmount(), 0.5f);  // the short form fills from 0: halfway at the first step
    Step(2);
    // Only x and y of the offset count: (1, 2) plus (10, 20) is (11, 22), and the 30 is dropped.
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(11, 22));
    // The single angle of an interface turn is a rotation about z.
    EXPECT_LT(Quaternion::Angle(Node().LocalRotation(), Quaternion::Euler(0, 0, 90)), 0.01f);
    EXPECT_EQ(image->FillAmount(), 1.0f);
}

// `{}` in the ease's place means "no ease", never the real of a longer form: the delay is kept.
TEST_F(Tools, ADelayFollowedByBracesDelaysTheShortBounceAndInterfaceTurn) {
    engine::SceneObject* dial = engine::SceneObject::Create("dial");
    // The turn needs an interface element; without this component the entry would refuse and the
    // delay would never be tested.
    dial->AddComponent<engine::RectTransform>();

    HalvexTools::BounceMultiply(Node(), 1.5f, 0.04f, 0.04f, 0.1f, {});
    HalvexTools::EulerUI(dial->GetTransform(), 90, 0.04f, 0.1f, {});
    // The call and these four steps stay within the 0.1 s delay, which spans five steps of 0.02 s,
    // so nothing may have moved yet.
    Step(4);
    EXPECT_EQ(Node().LocalScale(), Vector3::One()) << "the bounce started before its delay";
    EXPECT_EQ(dial->GetTransform().LocalRotation(), Quaternion::Identity()) << "the turn started before its delay";

    float largest = 1.0f;
    for (int i = 0; i < 10; ++i) {
        Step();
        // The peak is followed at once by the way back, so the largest value is tracked at every
        // step instead of being read at one chosen moment.
        largest = std::max(largest, Node().LocalScale().x);
    }
    EXPECT_NEAR(largest, 1.5f, 1e-5f);
    EXPECT_EQ(Node().LocalScale(), Vector3::One());
    EXPECT_LT(Quaternion::Angle(dial->GetTransform().LocalRotation(), Quaternion::Euler(0, 0, 90)), 0.01f);
}

}  // namespace

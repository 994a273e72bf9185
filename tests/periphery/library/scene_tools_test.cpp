/*
 * Checks scene components by running frames and comparing positions, light values, canvas anchors
 * and logged errors with figures worked out by hand. Components are configured inside Build,
 * before their first frame, because some read their settings only when they start. Frames called
 * without a length advances 1/60 s, which the magnet and light figures rely on. Expected error
 * lists are compared whole, so an extra or repeated message fails a test as surely as a missing
 * one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/physics/constant_force.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/light.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "periphery/library/canvas_helper.h"
#include "periphery/library/gravity_modifier.h"
#include "periphery/library/light_parameter.h"
#include "periphery/library/magnet.h"
#include "tests/support/engine_fixture.h"

using namespace studio;

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

namespace {

class SceneTools : public testsupport::EngineFixture {
protected:
};

// The tolerance of 0.02 is slightly more than one frame of a one-second blend (1/60, about 0.017),
// so a blend may be one frame ahead or behind. Alpha is not compared.
void ExpectColorNear(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 0.02f);
    EXPECT_NEAR(actual.g, expected.g, 0.02f);
    EXPECT_NEAR(actual.b, expected.b, 0.02f);
}

TEST_F(SceneTools, AFloatingBodyHoldsItsHeightAndALiftedOneRises) {
    Eng().AddSystem(std::make_unique<engine::PhysicsSystem>());
    auto body = [](const std::string& name, float x, bool floating, float factor) {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform().SetPosition({x, 5, 0});
        object->AddComponent<engine::SphereCollider>();
        object->AddComponent<engine::Rigidbody>();
        object->AddComponent<engine::ConstantForce>();
        auto* modifier = object->AddComponent<GravityModifier>();
        modifier->isFloating = floating;
        modifier->gravityFactor = factor;
        return object;
    };
    SceneObject* floating = nullptr;
    SceneObject* lifted = nullptr;
    engine::LogCapture log;
    Build([&] {
        floating = body("floating", 0, true, 0);
        // Twice 9.81 upwards against gravity leaves a net 9.81 upwards. Over 50 frames of 0.02 s,
        // one second, that is a rise of 0.5 x 9.81 = 4.905.
        lifted = body("lifted", 3, false, 2 * 9.81f);
        SceneObject::Create("bare")->AddComponent<GravityModifier>();
    });
    Frames(50, 0.02);
    // The factor was set to 0, so the value found here was written by the modifier itself because
    // isFloating is on.
    EXPECT_NEAR(floating->GetComponent<GravityModifier>()->gravityFactor, 9.81f, 1e-4f);
    EXPECT_NEAR(floating->GetTransform().Position().y, 5.0f, 1e-3f);
    // The wide tolerance allows for stepwise integration, which does not land exactly on the
    // closed formula.
    EXPECT_NEAR(lifted->GetTransform().Position().y, 5.0f + 0.5f * 9.81f, 0.2f);
    // One entry after 50 frames shows that the missing component is reported once, not per frame.
    EXPECT_EQ(log->Messages(engine::LogLevel::Error),
              std::vector<std::string>{"GravityModifier: bare has no ConstantForce; its gravity is unchanged."});
}

TEST_F(SceneTools, AMagnetPullsFasterEachFrameAndDestroysWhatArrives) {
    Magnet* magnet = nullptr;
    SceneObject* near = nullptr;
    SceneObject* far = nullptr;
    SceneObject* lost = nullptr;
    SceneObject* late = nullptr;
    Build([&] {
        SceneObject* own = SceneObject::Create("Magnet");
        own->SetLayer(5);
        magnet = own->AddComponent<Magnet>();
        // Leaves out layer 5, where the magnet itself sits. Otherwise its own object would be
        // among the candidates, and the count below would be 4.
        magnet->m_LayerMask = ~(1u << 5);
        near = SceneObject::Create("near");
        near->GetTransform().SetPosition({4, 0, 0});
        far = SceneObject::Create("far");
        far->GetTransform().SetPosition({0, 6, 0});
        lost = SceneObject::Create("lost");
        lost->GetTransform().SetPosition({0, 0, 2});
    });
    Frames(1);  // starts: the candidates are collected
    EXPECT_EQ(magnet->m_listItems.size(), 3u);
    // Made after the candidates were collected, so it stays put although it is nearer than the
    // others.
    late = SceneObject::Create("late");
    late->GetTransform().SetPosition({1, 0, 0});
    magnet->setEnableMagnet(true);
    magnet->setLayerMask(1u << 3);  // the mask is read only at start
    SceneObject::DestroyImmediate(lost);  // destroyed elsewhere: dropped, not read
    Frames(1);
    // A pull covers distance x speed x frame time: 4 x 3 / 60 = 0.2, leaving x at 3.8. "far", at
    // distance 6, is out of reach and does not move.
    EXPECT_NEAR(near->GetTransform().Position().x, 4.0f - 4.0f * 3.0f / 60.0f, 1e-4f);
    EXPECT_EQ(far->GetTransform().Position(), (Vector3{0, 6, 0}));
    EXPECT_EQ(late->GetTransform().Position(), (Vector3{1, 0, 0}));
    Frames(1);
    // The speed has grown from 3 to 3.1, and the step is taken from the remaining 3.8, not from
    // the starting distance.
    EXPECT_NEAR(near->GetTransform().Position().x, 3.8f - 3.8f * 3.1f / 60.0f, 1e-4f);
    EXPECT_EQ(magnet->m_listItems.size(), 2u);
    // A Ref reads as null once its object is destroyed, whereas the raw pointer would dangle after
    // the next frames.
    const engine::Ref<SceneObject> nearRef = near;
    Frames(120);
    EXPECT_EQ(nearRef.Get(), nullptr);
    // What remains is "far", which is still listed although it is out of range.
    EXPECT_EQ(magnet->m_listItems.size(), 1u);
}

// No mask is set here, so the magnet collects its own object. That lies at distance zero and
// counts as arrived on the first pull.
TEST_F(SceneTools, AMagnetsOwnObjectIsDestroyedByTheFirstPull) {
    engine::Ref<SceneObject> holder;
    Build([&] {
        SceneObject* object = SceneObject::Create("Magnet");
        object->AddComponent<Magnet>()->m_enableMagnet = true;
        holder = object;
    });
    Frames(1);
    EXPECT_EQ(holder.Get(), nullptr);
}

TEST_F(SceneTools, ALightBlendsThroughItsListsAndSwitchesOffAMisconfiguredChannel) {
    engine::Light* light = nullptr;
    LightParameter* cycler = nullptr;
    engine::LogCapture log;
    Build([&] {
        SceneObject* lamp = SceneObject::Create("Lamp");
        light = lamp->AddComponent<engine::Light>();
        light->SetRange(10);
        cycler = lamp->AddComponent<LightParameter>();
        cycler->modifyColor = true;
        cycler->colors = {Color::Red(), Color::Blue()};
        cycler->timeColor = 1;
        cycler->modifyIntensity = true;
        cycler->intensities = {2};
    });
    Frames(1);
    ExpectColorNear(light->GetColor(), Color::Red());
    EXPECT_EQ(log->Messages(engine::LogLevel::Error),
              std::vector<std::string>{"Lampe (Lamp) : Une seule intensité est sélectionnée"});
    // A list of one has nothing to blend towards. The channel is switched off and the intensity
    // stays at 1 instead of taking the listed 2, while the colour channel carries on.
    EXPECT_FALSE(cycler->modifyIntensity);
    EXPECT_EQ(light->Intensity(), 1.0f);
    // Red to blue takes one second, so about 30 frames reach the midpoint. Each later stretch of
    // 31 frames moves on by another half blend.
    Frames(30);
    ExpectColorNear(light->GetColor(), Color(0.5f, 0, 0.5f));
    Frames(31);
    ExpectColorNear(light->GetColor(), Color::Blue());
    Frames(31);
    ExpectColorNear(light->GetColor(), Color(0.5f, 0, 0.5f));  // and back towards red
    Frames(31);
    ExpectColorNear(light->GetColor(), Color::Red());
}

TEST_F(SceneTools, ALightsOwnValueLeadsWhenSelectedFirstAndEmptyListsAreRefused) {
    engine::Light* light = nullptr;
    engine::LogCapture log;
    Build([&] {
        SceneObject* lamp = SceneObject::Create("Lamp");
        light = lamp->AddComponent<engine::Light>();
        light->SetRange(10);
        auto* cycler = lamp->AddComponent<LightParameter>();
        cycler->selectedIsFirst = true;
        cycler->modifyRange = true;
        // One entry is enough here because the light's own range of 10 comes first: the blend runs
        // from 10 to 20 and is at about 15 after half a second.
        cycler->ranges = {20};
        cycler->timeRange = 1;
        // With no listed colours, only the light's own is left, so this channel is refused like a
        // list of one.
        cycler->modifyColor = true;  // no colours
    });
    Frames(31);
    EXPECT_NEAR(light->Range(), 15.0f, 0.3f);
    EXPECT_EQ(log->Messages(engine::LogLevel::Error),
              std::vector<std::string>{"Lampe (Lamp) : Une seule couleur est sélectionnée"});
}

class CanvasHelpers : public SceneTools {
protected:
    // The helper is added last, when the canvas, the root's rectangle and the SafeArea child are
    // in place. It finds that child itself; no test assigns safeAreaTransform.
    CanvasHelper* Canvas(const std::string& name) {
        SceneObject* root = SceneObject::Create(name);
        root->AddComponent<engine::Canvas>()->SetPixelSize({1080, 2200});
        root->AddComponent<engine::RectTransform>();
        SceneObject::Create("SafeArea", root)->AddComponent<engine::RectTransform>()->SetSizeDelta({0, 0});
        return root->AddComponent<CanvasHelper>();
    }
    // A failed ASSERT leaves only this function, so the calling test carries on with its next
    // line.
    static void ExpectAnchors(const CanvasHelper* helper, Vector2 min, Vector2 max) {
        const engine::RectTransform* safe = helper->safeAreaTransform.Get();
        ASSERT_NE(safe, nullptr);
        EXPECT_NEAR(safe->AnchorMin().x, min.x, 1e-4f);
        EXPECT_NEAR(safe->AnchorMin().y, min.y, 1e-4f);
        EXPECT_NEAR(safe->AnchorMax().x, max.x, 1e-4f);
        EXPECT_NEAR(safe->AnchorMax().y, max.y, 1e-4f);
    }
};

TEST_F(CanvasHelpers, EveryCanvasFitsTheSafeAreaAndTheFirstWatchesTheMobileScreen) {
    engine::Screen& screen = engine::Screen::Current();
    screen.isMobile = true;
    screen.safeArea = {0, 100, 1080, 2000};
    CanvasHelper* first = nullptr;
    CanvasHelper* second = nullptr;
    Build([&] {
        first = Canvas("First");
        second = Canvas("Second");
    });
    Frames(1);
    // Anchors are fractions of the screen: the area starts at 100 and ends at 100 + 2000 = 2100 of
    // 2200 pixels, and spans the full width.
    ExpectAnchors(first, {0, 100.0f / 2200}, {1, 2100.0f / 2200});
    ExpectAnchors(second, {0, 100.0f / 2200}, {1, 2100.0f / 2200});

    int turns = 0;
    auto subscription = CanvasHelper::Shared().onOrientationChange.Subscribe([&] { ++turns; });
    screen.orientation = engine::ScreenOrientation::LandscapeLeft;
    screen.safeArea = {0, 0, 1080, 2200};
    Frames(1);
    EXPECT_EQ(turns, 1);
    // The area is still taller than wide, so on a mobile screen the flag follows the orientation
    // and not the size.
    EXPECT_TRUE(CanvasHelper::Shared().isLandscape);
    ExpectAnchors(second, {0, 0}, {1, 1});
    EXPECT_EQ(CanvasHelper::GetSafeAreaSize(), (Vector2{1080, 2200}));

    // The first canvas does the watching. Destroying it must neither stop the checks nor lose the
    // subscription made earlier.
    SceneObject::DestroyImmediate(first->Owner());
    screen.orientation = engine::ScreenOrientation::Portrait;
    Frames(1);
    EXPECT_EQ(turns, 2);  // the second took over the watch
    EXPECT_FALSE(CanvasHelper::Shared().isLandscape);
}

TEST_F(CanvasHelpers, ADesktopScreenReportsResolutionChanges) {
    Build([&] { Canvas("Only"); });
    int changes = 0;
    auto subscription = CanvasHelper::Shared().onResolutionChange.Subscribe([&] { ++changes; });
    Frames(2);
    EXPECT_EQ(changes, 0);
    engine::Screen::Current().SetResolution(1920, 1080);
    // Two frames but one notification: the new size is remembered after it has been reported.
    Frames(2);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(CanvasHelper::Shared().isLandscape);
    // The canvas keeps its own pixel size, whatever the screen resolution.
    EXPECT_EQ(CanvasHelper::GetCanvasSize(), (Vector2{1080, 2200}));
}

}  // namespace

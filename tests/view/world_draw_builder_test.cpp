// What the world draw list holds for a scene, without pixels.
#include "view/world_draw_builder.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/scene_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "tests/support/game_fixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using view::MeshKind;

// A test sets its scene up inside Build, turns it into a draw list with BuildList, then looks
// entries up by the object they came from. Builder and list are members and are reused, so a
// second BuildList in a test also shows that the earlier contents are replaced.
class WorldDrawBuilderTest : public testsupport::GameFixture {
protected:
    const view::WorldDrawList& BuildList() {
        builder_.Build(Eng(), list_);
        return list_;
    }
    // The kinds drawn for `object`, in order.
    std::vector<MeshKind> KindsOf(const SceneObject* object) const {
        std::vector<MeshKind> kinds;
        for (const view::MeshInstance& m : list_.meshes)
            if (m.source == object) kinds.push_back(m.kind);
        return kinds;
    }
    // Null when nothing was drawn for the object, so tests assert on KindsOf before they
    // dereference the result. The pointer leads into list_.meshes and must not be kept across
    // another BuildList.
    const view::MeshInstance* First(const SceneObject* object) const {
        for (const view::MeshInstance& m : list_.meshes)
            if (m.source == object) return &m;
        return nullptr;
    }
    static SceneObject* WithMesh(const char* name, const char* mesh) {
        SceneObject* object = SceneObject::Create(name);
        // A null name leaves the MeshFilter out altogether, which is not the same as a filter with
        // an unknown mesh.
        if (mesh) object->AddComponent<engine::MeshFilter>()->SetMeshName(mesh);
        object->AddComponent<engine::MeshRenderer>();
        return object;
    }

    view::WorldDrawBuilder builder_;
    view::WorldDrawList list_;
};

TEST_F(WorldDrawBuilderTest, AKnownMeshIsDrawnAsItselfAndAnUnknownOneAsItsCollidersShape) {
    SceneObject *cylinder = nullptr, *ball = nullptr, *pill = nullptr, *bare = nullptr;
    Build([&] {
        cylinder = WithMesh("Cylinder", "Cylinder");
        ball = WithMesh("Ball", "Teapot");
        auto* sphere = ball->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(2.0f);
        sphere->SetCenter({0, 1, 0});
        ball->GetTransform().SetPosition({5, 0, 0});
        pill = WithMesh("Pill", "Teapot");
        auto* capsule = pill->AddComponent<engine::CapsuleCollider>();
        capsule->SetRadius(0.5f);
        capsule->SetHeight(3.0f);
        bare = WithMesh("Bare", nullptr);
    });
    BuildList();
    EXPECT_EQ(KindsOf(cylinder), std::vector<MeshKind>{MeshKind::Cylinder});
    ASSERT_EQ(KindsOf(ball), std::vector<MeshKind>{MeshKind::Sphere});
    // A unit mesh scaled to the ball's diameter, at its centre.
    const engine::Matrix4x4& m = First(ball)->transform;
    // The object's position (5, 0, 0) plus the collider's centre (0, 1, 0).
    EXPECT_EQ(m.GetPosition(), Vector3(5, 1, 0));
    // MultiplyVector leaves the translation out, so this is the scale alone: radius 2 gives a
    // diameter of 4.
    EXPECT_FLOAT_EQ(m.MultiplyVector({1, 0, 0}).x, 4.0f);
    // A capsule: a cylinder between two balls.
    EXPECT_EQ(KindsOf(pill), (std::vector<MeshKind>{MeshKind::Cylinder, MeshKind::Sphere, MeshKind::Sphere}));
    // With neither a mesh nor a collider to go by, a renderer still shows up as a box.
    EXPECT_EQ(KindsOf(bare), std::vector<MeshKind>{MeshKind::Box});
}

TEST_F(WorldDrawBuilderTest, InactiveObjectsDisabledRenderersAndScreenCanvasesAreLeftOutAWorldCanvasShowsItsBars) {
    SceneObject *hidden = nullptr, *underHidden = nullptr, *disabled = nullptr, *inCanvas = nullptr, *shown = nullptr;
    SceneObject *screenBar = nullptr, *worldBar = nullptr;
    Build([&] {
        hidden = WithMesh("Hidden", "Cube");
        underHidden = WithMesh("UnderHidden", "Cube");
        // The child stays active itself and only its parent is switched off, so the builder has to
        // heed the whole chain of parents.
        underHidden->GetTransform().SetParent(&hidden->GetTransform());
        hidden->SetActive(false);
        disabled = WithMesh("Disabled", "Cube");
        disabled->GetComponent<engine::MeshRenderer>()->SetEnabled(false);
        SceneObject* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        inCanvas = WithMesh("InCanvas", "Cube");
        inCanvas->GetTransform().SetParent(&canvas->GetTransform());
        screenBar = SceneObject::Create("ScreenBar", canvas);
        screenBar->AddComponent<engine::Slider>()->SetValue(0.5f);
        SceneObject* panel = SceneObject::Create("HealthCanvas");
        // This canvas has a pixel size of its own, unlike the one above, and its slider is the one
        // expected among the world's meshes. Both sliders hold the same value, so the difference
        // comes from their canvases.
        panel->AddComponent<engine::Canvas>()->SetPixelSize({200, 60});
        worldBar = SceneObject::Create("HealthBar", panel);
        worldBar->AddComponent<engine::Slider>()->SetValue(0.5f);
        shown = WithMesh("Shown", "Cube");
    });
    BuildList();
    EXPECT_TRUE(KindsOf(hidden).empty());
    EXPECT_TRUE(KindsOf(underHidden).empty());
    EXPECT_TRUE(KindsOf(disabled).empty());
    EXPECT_TRUE(KindsOf(inCanvas).empty());
    EXPECT_TRUE(KindsOf(screenBar).empty());
    EXPECT_EQ(KindsOf(worldBar), (std::vector<MeshKind>{MeshKind::Box, MeshKind::Box}));  // background and fill
    EXPECT_EQ(KindsOf(shown).size(), 1u);
}

TEST_F(WorldDrawBuilderTest, ALineRendererGivesOneSegmentPerStepWithItsWidthsAndColours) {
    engine::LineRenderer* line = nullptr;
    Build([&] {
        SceneObject* object = SceneObject::Create("Thread");
        object->GetTransform().SetPosition({10, 0, 0});
        line = object->AddComponent<engine::LineRenderer>();
        line->SetUseWorldSpace(false);
        line->SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
        line->SetStartWidth(0.2f);
        line->SetEndWidth(0.0f);
        line->SetStartColor(engine::Color::Red());
        line->SetEndColor(engine::Color::Blue());
    });
    BuildList();
    ASSERT_EQ(list_.lines.size(), 2u);
    EXPECT_EQ(list_.lines[0].from, Vector3(10, 0, 0));  // local points, placed by the object
    EXPECT_EQ(list_.lines[1].to, Vector3(11, 1, 0));
    // The width tapers from 0.2 through 0.1 to 0 over the three points, and a segment takes the
    // mean of its ends: 0.15, then 0.05. Both steps are one unit long, so sharing the taper by
    // count or by length gives the same numbers.
    EXPECT_FLOAT_EQ(list_.lines[0].width, 0.15f);
    EXPECT_FLOAT_EQ(list_.lines[1].width, 0.05f);
    // Just the outer ends are compared, where the line's start and end colours apply unblended.
    EXPECT_EQ(list_.lines[0].fromColor, engine::Color::Red());
    EXPECT_EQ(list_.lines[1].toColor, engine::Color::Blue());
    // Closing the loop adds a segment from the last point back to the first, so three points now
    // give three segments, the last ending at (10, 0, 0).
    line->SetLoop(true);
    BuildList();
    ASSERT_EQ(list_.lines.size(), 3u);
    EXPECT_EQ(list_.lines[2].to, Vector3(10, 0, 0));
}

TEST_F(WorldDrawBuilderTest, SolidBoxesAreBodiesRoofsOutlinesZonesPadsAndOtherTriggersNothing) {
    SceneObject *floor = nullptr, *roof = nullptr, *zone = nullptr, *spawnArea = nullptr, *range = nullptr;
    Build([&] {
        // These objects have no MeshRenderer, so whatever is drawn for them comes from the
        // collider.
        auto box = [](const char* name, SceneObject* parent, bool trigger) {
            SceneObject* object = SceneObject::Create(name, parent);
            object->AddComponent<engine::BoxCollider>()->SetTrigger(trigger);
            return object;
        };
        SceneObject* base = SceneObject::Create("MainBase");
        floor = box("FloorBase", nullptr, false);
        // Floor and roof are made alike but for their names, so the name decides between a solid
        // body and an outline.
        roof = box("RoofBase", nullptr, false);
        zone = box("Zone", base, true);
        // Also a trigger box, like the zone, but with another name and no MainBase above it; the
        // zone gets a flat quad and this one nothing.
        spawnArea = box("Spawner1", nullptr, true);
        range = SceneObject::Create("CatchRange");
        range->AddComponent<engine::SphereCollider>()->SetTrigger(true);
    });
    BuildList();
    EXPECT_EQ(KindsOf(floor), std::vector<MeshKind>{MeshKind::Box});
    EXPECT_TRUE(KindsOf(roof).empty());
    // A box has twelve edges. The count covers the whole list, so none of the other objects may
    // add a line.
    EXPECT_EQ(list_.lines.size(), 12u);  // the roof's edges
    ASSERT_EQ(KindsOf(zone), std::vector<MeshKind>{MeshKind::Quad});
    EXPECT_LT(First(zone)->color.a, 1.0f);
    EXPECT_TRUE(KindsOf(spawnArea).empty());
    EXPECT_TRUE(KindsOf(range).empty());
}

TEST_F(WorldDrawBuilderTest, TheCameraFogAndSkyComeFromTheSceneAndItsRenderSettings) {
    engine::Camera* camera = nullptr;
    Build([&] {
        SceneObject* eye = SceneObject::Create("Eye");
        // Tagged as the main camera, the one whose position and matrices the list should carry.
        eye->SetTag(std::string(engine::Camera::kMainCameraTag));
        eye->GetTransform().SetPosition({1, 2, 3});
        camera = eye->AddComponent<engine::Camera>();
    });
    // A new list starts without a camera, so the true seen below must come from Build.
    EXPECT_FALSE(view::WorldDrawList{}.hasCamera);
    // Changed after the scene is built, so the builder has to read the settings when the list is
    // made.
    engine::RenderSettings& settings = Eng().Services().Get<engine::RenderSettings>();
    settings.fog = true;
    settings.fogMode = engine::FogMode::Linear;
    settings.fogColor = {0.1f, 0.2f, 0.3f, 1.0f};
    settings.fogEndDistance = 42;
    BuildList();
    ASSERT_TRUE(list_.hasCamera);
    EXPECT_EQ(list_.cameraPosition, Vector3(1, 2, 3));
    // Compared exactly with the camera's own matrices, so the builder should pass them on rather
    // than derive its own.
    EXPECT_EQ(list_.view, camera->WorldToCameraMatrix());
    EXPECT_EQ(list_.projection, camera->ProjectionMatrix());
    EXPECT_EQ(list_.fog.mode, view::WorldFog::Mode::Linear);
    EXPECT_FLOAT_EQ(list_.fog.end, 42.0f);
    EXPECT_EQ(list_.skyColor, settings.fogColor);  // no skybox: the fog's colour
    camera->Owner()->SetActive(false);
    // The list still says true from the build before, so Build must clear the flag when it finds
    // no active camera.
    EXPECT_FALSE(BuildList().hasCamera);
}

}  // namespace

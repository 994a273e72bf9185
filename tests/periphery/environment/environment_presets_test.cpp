/*
 * Runs the environment manager and its setter on a small scene and checks what a preset does to
 * the render settings, the horizon fog, the background, the backdrop and the road materials.
 * BuildScene hands the presets to the manager and runs one frame, after which an active manager
 * has applied its preset. To apply another one, a test puts it on the setter and calls
 * SetEnvironment itself. The render settings are shared state reached through
 * RenderSettings::Current(), so they are read after the step under test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/log/log.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "periphery/environment/environment_manager.h"
#include "periphery/environment/environment_setter.h"
#include "tests/support/game_fixture.h"

namespace {

using engine::Color;
using engine::Material;
using engine::RenderSettings;
using engine::SceneObject;
using engine::Vector3;
using gameplay::EnvironmentPreset;

// A scene with an environment setter (horizon fog, backdrop), a manager, and a "Hills" background template.
class EnvironmentPresets : public testsupport::GameFixture {
protected:
    // `extra` runs inside the build, once the setter and the manager exist but before the frame in
    // which the preset takes effect, so objects it creates are there in time.
    void BuildScene(bool managerActive, std::vector<std::shared_ptr<EnvironmentPreset>> presets,
                    std::function<void()> extra = {}) {
        // Registered before the build because the preset names its background by this template
        // name, and the name must be known when the preset is applied.
        Eng().Templates().Register("Hills", {"Hills"}, [] { return SceneObject::Create("Hills"); });
        // Copies the list of presets, but the pointers in it still lead to the test's own objects,
        // so a test can compare the setter's preset with the one it passed in.
        Build([=, this] {
            SceneObject* object = SceneObject::Create("Environment");
            setter = object->AddComponent<gameplay::EnvironmentSetter>();
            setter->HorizontalFog = SceneObject::Create("HorizonFog");
            setter->HorizontalFogMat = horizonMaterial;
            SceneObject* backdrop = SceneObject::Create("Backdrop");
            // A recognisable mesh name: while it is still there, no preset has replaced the
            // backdrop's mesh.
            backdrop->AddComponent<engine::MeshFilter>()->SetMeshName("authored");
            backdrop->AddComponent<engine::MeshRenderer>();
            setter->BackG = backdrop;
            auto* manager = SceneObject::Create("EnvironmentManager")->AddComponent<gameplay::EnvironmentManager>();
            manager->isActive = managerActive;
            manager->env = presets;
            manager->envSet = setter;
            if (extra) extra();
        });
        // Without this frame the preset would not have been applied when the test starts checking.
        Frames(1);
    }
    // Each call creates a new preset with new materials. A test that compares materials must
    // therefore keep the preset it passed in; a second call would give different pointers.
    static std::shared_ptr<EnvironmentPreset> Foggy() {
        auto preset = std::make_shared<EnvironmentPreset>();
        preset->mainFog = true;
        preset->mainFogColor = Color(0.1f, 0.2f, 0.3f, 1);
        preset->fogStartDistance = 20;
        preset->fogEndDistance = 80;
        preset->horizontalFog = true;
        preset->horizontalFogColor = Color(0, 0, 1, 1);
        preset->skybox = Material::Create("Skybox");
        preset->background = "Hills";
        preset->isCameraBackground = true;
        preset->CameraMeshBackgroundPlane = "Plane";
        preset->PlanePreset = std::make_shared<gameplay::Position_Preset>();
        preset->PlanePreset->Position = {0, 5, 50};
        preset->PlanePreset->Scale = {10, 10, 1};
        preset->elementMaterial = Material::Create("Backdrop");
        return preset;
    }
    // Searches the loaded scenes, not just below the setter, so a holder left behind under another
    // parent is counted too. Destroyed objects that are still listed are skipped.
    int Holders() const {
        int count = 0;
        for (engine::Scene* scene : engine::Engine::Current().Scenes().LoadedScenes())
            scene->ForEachObject([&](SceneObject* o) { count += !o->IsDestroyed() && o->Name() == "Background_Holder"; });
        return count;
    }
    SceneObject* Backdrop() const { return setter->BackG.Get(); }

    gameplay::EnvironmentSetter* setter = nullptr;
    // Shared with the setter, so the colour the setter writes can be read here.
    std::shared_ptr<Material> horizonMaterial = Material::Create("HorizonFog");
};

TEST_F(EnvironmentPresets, AnInactiveManagerLeavesTheSceneAsAuthored) {
    // The preset has fog, sky and background turned on, so an unchanged scene is due to the
    // inactive manager and not to an empty preset.
    BuildScene(false, {Foggy()});
    EXPECT_FALSE(RenderSettings::Current().fog);
    EXPECT_EQ(RenderSettings::Current().skybox, nullptr);
    EXPECT_EQ(Holders(), 0);
    EXPECT_TRUE(setter->HorizontalFog->ActiveSelf());
    EXPECT_EQ(Backdrop()->GetComponent<engine::MeshFilter>()->MeshName(), "authored");
}

TEST_F(EnvironmentPresets, AnActiveManagerWithOnePresetAppliesFogSkyBackgroundAndBackdrop) {
    const auto preset = Foggy();
    // With a single preset in the list there is just one the manager can pick, so the exact values
    // can be checked.
    BuildScene(true, {preset});
    const RenderSettings& render = RenderSettings::Current();
    EXPECT_TRUE(render.fog);
    EXPECT_EQ(render.fogMode, engine::FogMode::Linear);
    EXPECT_EQ(render.fogColor, preset->mainFogColor);
    EXPECT_FLOAT_EQ(render.fogStartDistance, 20);
    EXPECT_FLOAT_EQ(render.fogEndDistance, 80);
    EXPECT_EQ(render.skybox, preset->skybox);
    EXPECT_EQ(horizonMaterial->GetColor(), preset->horizontalFogColor);
    EXPECT_EQ(setter->environment, preset);

    // For a camera background the holder is a child of the setter; the next test finds it under
    // the backdrop when the background follows the camera.
    engine::Transform* holder = setter->GetTransform().Find("Background_Holder");
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->ChildCount(), 1);
    EXPECT_EQ(holder->GetChild(0)->Owner().TemplateName(), "Hills");
    EXPECT_TRUE(Backdrop()->ActiveSelf());
    EXPECT_EQ(Backdrop()->GetComponent<engine::MeshFilter>()->MeshName(), "Plane");
    EXPECT_TRUE(Backdrop()->GetComponent<engine::MeshRenderer>()->Enabled());
    EXPECT_EQ(Backdrop()->GetComponent<engine::MeshRenderer>()->SharedMaterial(), preset->elementMaterial);
    EXPECT_EQ(Backdrop()->GetTransform().Position(), Vector3(0, 5, 50));
    EXPECT_EQ(Backdrop()->GetTransform().LocalScale(), Vector3(10, 10, 1));
}

TEST_F(EnvironmentPresets, ReapplyingLeavesOneHolderAndAPlainPresetTurnsFogOffAndHidesTheBackdrop) {
    BuildScene(true, {Foggy()});
    auto following = Foggy();
    following->isCameraBackground = false;
    following->isBackgroundFollowCamera = true;
    // Goes past the manager and changes the preset on the setter directly. The holder from the
    // first preset has to disappear when the new one is applied, or two would be counted.
    setter->environment = following;
    setter->SetEnvironment();
    EXPECT_EQ(Holders(), 1);
    EXPECT_EQ(setter->BackG->GetTransform().Find("Background_Holder")->ChildCount(), 1);
    // Just the renderer is checked to be off, since the holder with the new background hangs below
    // this same object.
    EXPECT_FALSE(Backdrop()->GetComponent<engine::MeshRenderer>()->Enabled());

    // A default preset, with no fog, sky or background set, so what the earlier presets turned on
    // has to be turned off again.
    setter->environment = std::make_shared<EnvironmentPreset>();
    setter->SetEnvironment();
    // Applying the same preset twice in a row must not add a second holder.
    setter->SetEnvironment();
    EXPECT_EQ(Holders(), 1);
    EXPECT_FALSE(RenderSettings::Current().fog);
    EXPECT_FALSE(setter->HorizontalFog->ActiveSelf());
    EXPECT_FALSE(Backdrop()->ActiveSelf());
    EXPECT_EQ(RenderSettings::Current().skybox, nullptr);
}

TEST_F(EnvironmentPresets, RoadsGetBothRoadMaterialsAndARoadWithOneSlotIsReportedAndLeftAlone) {
    auto preset = std::make_shared<EnvironmentPreset>();
    preset->hasRoad = true;
    preset->RoadMat1 = Material::Create("Road1");
    preset->RoadMat2 = Material::Create("Road2");
    const auto kerb = Material::Create("Kerb");
    engine::MeshRenderer* road = nullptr;
    engine::MeshRenderer* narrow = nullptr;
    // Created before BuildScene, because the road messages are logged while that call runs.
    engine::LogCapture capture;
    // Capturing by reference works because the callback runs before BuildScene returns; `road` and
    // `narrow` are set from then on.
    BuildScene(true, {preset}, [&] {
        for (const char* name : {"Road", "Narrow"}) {
            SceneObject* object = SceneObject::Create(name);
            // Both objects carry the tag, and both are expected in the setter's list of roads, the
            // one with too few slots as well.
            object->SetTag("Ground");
            (name == std::string("Road") ? road : narrow) = object->AddComponent<engine::MeshRenderer>();
        }
        // Three slots: the two old materials are to be replaced, while the kerb in the third has
        // to survive.
        road->SetSharedMaterials({Material::Create("Old1"), Material::Create("Old2"), kerb});
        narrow->SetSharedMaterials({kerb});
    });
    EXPECT_EQ(road->SharedMaterials(), (std::vector<std::shared_ptr<Material>>{preset->RoadMat1, preset->RoadMat2, kerb}));
    EXPECT_EQ(narrow->SharedMaterials(), (std::vector<std::shared_ptr<Material>>{kerb}));
    EXPECT_EQ(setter->roads.size(), 2u);
    EXPECT_TRUE(capture->Contains("Setting Roads"));
    // Compares the whole list of errors, so a second message, for instance one about the proper
    // road, would fail the test too.
    EXPECT_EQ(capture->Messages(engine::LogLevel::Error),
              (std::vector<std::string>{"EnvironmentSetter: road Narrow has fewer than two material slots; its "
                                        "materials are left as they are."}));
}

}  // namespace

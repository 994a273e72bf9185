/*
 * Copies a preset into the global render settings and the scene's objects. SetEnvironment is the
 * full pass: fog and sky, removal of old holders, then SetBackground and, if the preset has roads,
 * SetRoadsMat. The last two can also be called alone, and each checks for a preset itself. Waking
 * applies only the road materials, so the rest waits for a SetEnvironment call.
 */
#include "periphery/environment/environment_setter.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_query.h"
#include "engine/core/template_registry.h"
#include "engine/log/log.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"

namespace gameplay {

namespace {
// Every live object of that name in the loaded scenes, active or not.
std::vector<engine::SceneObject*> ObjectsNamed(std::string_view name) {
    // Matches are gathered before the caller destroys them, so the scene is not changed while it
    // is being walked.
    std::vector<engine::SceneObject*> found;
    for (engine::Scene* scene : engine::Engine::Current().Scenes().LoadedScenes())
        scene->ForEachObject([&](engine::SceneObject* o) {
            if (!o->IsDestroyed() && o->Name() == name) found.push_back(o);
        });
    return found;
}
}  // namespace

void EnvironmentSetter::OnWake() {
    if (environment && environment->hasRoad) SetRoadsMat();
}

// The operation completes the logged sentence: "apply" gives "no environment preset to apply."
bool EnvironmentSetter::HasPreset(std::string_view operation) const {
    if (environment) return true;
    engine::Log::Error("EnvironmentSetter: no environment preset to " + std::string(operation) + ".");
    return false;
}

void EnvironmentSetter::SetEnvironment() {
    if (!HasPreset("apply")) return;
    const EnvironmentPreset& preset = *environment;
    engine::RenderSettings& render = engine::RenderSettings::Current();
    render.fog = preset.mainFog;
    // With fog off, the colour, mode and distances keep their previous values.
    if (preset.mainFog) {
        render.fogColor = preset.mainFogColor;
        render.fogMode = engine::FogMode::Linear;
        render.fogStartDistance = preset.fogStartDistance;
        render.fogEndDistance = preset.fogEndDistance;
    }
    if (engine::SceneObject* horizon = HorizontalFog.Get()) horizon->SetActive(preset.horizontalFog);
    if (preset.horizontalFog && HorizontalFogMat) HorizontalFogMat->SetColor(preset.horizontalFogColor);
    render.skybox = preset.skybox;
    // Inactive holders count too: one left under a hidden backdrop would otherwise pile up.
    for (engine::SceneObject* holder : ObjectsNamed(kHolderName)) engine::SceneObject::DestroyImmediate(holder);
    // Must come after the loop above: the new holder has the same name and would be destroyed with
    // the old ones. Calling SetBackground alone removes no earlier holder.
    SetBackground();
    if (preset.hasRoad) SetRoadsMat();
}

void EnvironmentSetter::SetBackground() {
    if (!HasPreset("take the background from")) return;
    const EnvironmentPreset& preset = *environment;
    engine::SceneObject* holder = engine::SceneObject::Create(std::string(kHolderName), Owner());
    if (!preset.background.empty())
        engine::Engine::Current().Templates().Instantiate(preset.background, &holder->GetTransform());

    engine::SceneObject* backdrop = BackG.Get();
    // Without a backdrop the background has still been instantiated, and its holder stays under
    // this object.
    if (!backdrop) return;
    // Two flags decide what follows. Follow only: the backdrop is an undrawn parent for the
    // holder. Camera only: it is drawn with the preset's mesh and material. Both: it is drawn and
    // carries the holder. Neither: it is hidden again at the end.
    backdrop->SetActive(true);
    auto* renderer = backdrop->GetComponent<engine::MeshRenderer>();
    if (preset.isBackgroundFollowCamera) {
        engine::Transform& node = backdrop->GetTransform();
        // Reset before the holder is attached. The holder keeps its world pose when parented, so
        // resetting afterwards would move the background along with the backdrop.
        node.SetPositionAndRotation(engine::Vector3::Zero(), engine::Quaternion::Identity());
        node.SetLocalScale(engine::Vector3::One());
        holder->GetTransform().SetParent(&node, /*worldPositionStays=*/true);
        if (renderer) renderer->SetEnabled(false);
    }
    if (preset.isCameraBackground) {
        // Undoes the disabling above when both flags are set, and also that left by an earlier
        // follow-only preset.
        if (renderer) renderer->SetEnabled(true);
        const std::shared_ptr<Position_Preset>& placement = preset.isCustomBG ? preset.CustomPreset : preset.PlanePreset;
        if (auto* filter = backdrop->GetComponent<engine::MeshFilter>())
            filter->SetMeshName(preset.isCustomBG ? preset.CameraMeshBackgroundCustom : preset.CameraMeshBackgroundPlane);
        // With both flags set, the holder is already a child here, so this placement moves the
        // background too.
        if (placement) {
            engine::Transform& node = backdrop->GetTransform();
            node.SetPosition(placement->Position);
            node.SetEulerAngles(placement->Rotation);
            node.SetLocalScale(placement->Scale);
        } else {
            engine::Log::Error("EnvironmentSetter: the preset has no backdrop placement; the backdrop stays where it is.");
        }
        if (renderer) renderer->SetSharedMaterial(preset.elementMaterial);
    } else if (!preset.isBackgroundFollowCamera) {
        backdrop->SetActive(false);
    }
}

void EnvironmentSetter::SetRoadsMat() {
    if (!HasPreset("take the road materials from")) return;
    // The list is rebuilt on each call, so roads added since the last one are included and none is
    // listed twice.
    roads.clear();
    for (engine::SceneObject* road : engine::FindObjectsWithTag(kRoadTag)) roads.push_back(road);
    engine::Log::Info("Setting Roads");
    for (const engine::Ref<engine::SceneObject>& entry : roads) {
        engine::SceneObject* road = entry.Get();
        engine::MeshRenderer* renderer = road ? road->GetComponent<engine::MeshRenderer>() : nullptr;
        if (!renderer) continue;
        // A local copy is edited and handed back whole, so slots beyond the first two keep their
        // materials: of three slots, 0 and 1 are replaced and 2 stays.
        std::vector<std::shared_ptr<engine::Material>> slots = renderer->SharedMaterials();
        if (slots.size() < 2) {
            engine::Log::Error("EnvironmentSetter: road " + road->Path() +
                               " has fewer than two material slots; its materials are left as they are.");
            continue;
        }
        slots[0] = environment->RoadMat1;
        slots[1] = environment->RoadMat2;
        renderer->SetSharedMaterials(std::move(slots));
    }
}

}  // namespace gameplay

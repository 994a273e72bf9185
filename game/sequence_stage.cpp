/*
 * Turns the sequence design into live scene objects: a camera rig, a hidden caption panel, the
 * chains of the sequence player and the tutorial targets. Load reads the data and checks it; Build
 * then wires the managers by setting their fields to the objects it makes or finds. Names are
 * looked up once, during Build, so the objects they refer to must already exist. The sequences and
 * the tutorial share one parent for their position-only points, passed along as a reference to a
 * pointer.
 */
#include "game/sequence_stage.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/scene_query.h"
#include "engine/input/joystick.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/storage/record_file.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/scene_building.h"
#include "menus/interface/notification_manager.h"
#include "core/sequences/camera_manager.h"
#include "core/sequences/sequence_manager.h"
#include "core/sequences/tutorial_manager.h"

namespace game {

namespace {

using engine::SceneObject;

// A position counts as given only when all three coordinates are finite; one NaN or infinity marks
// it as absent for Resolve.
bool IsPoint(const engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

uint8_t Channel(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

// The object named `name` in the scene, else a point of its own at `position`; none when neither is given.
SceneObject* Resolve(const std::string& name, const engine::Vector3& position, const std::string& pointName,
                     SceneObject*& foci) {
    // The name wins over the position. When the name is not found, a valid position silently takes
    // its place, and the error is logged only when there is no such fallback.
    if (!name.empty()) {
        if (SceneObject* found = engine::FindObject(name)) return found;
        if (!IsPoint(position)) {
            engine::Log::Error("SequenceStage: no scene object named " + name + " for " + pointName + ".");
            return nullptr;
        }
    }
    // With neither name nor position the result is null without a log entry, so a step may leave
    // its focus out.
    if (!IsPoint(position)) return nullptr;
    // The parent is made when the first point needs it and reused afterwards, as `foci` refers to
    // the caller's pointer. A design without such points leaves no SequenceFoci object behind.
    if (!foci) foci = SceneObject::Create("SequenceFoci");
    return CreateAt(pointName, foci, position);
}

void BuildRig(const gameplay::SequenceDesign& design, SceneObject& managers, SceneObject* spider) {
    SceneObject* holder = SceneObject::Create("CameraRig");
    // Without a spider the holder stays where it was created.
    if (spider) holder->GetTransform().SetPosition(spider->GetTransform().Position());
    // Each level is the child of the one before, so moving or turning one carries everything below
    // it and leaves the levels above untouched.
    SceneObject* rotator = CreateChild("Rotator", holder);
    SceneObject* hand = CreateChild("Hand", rotator);
    SceneObject* zoom = CreateChild("Zoom", hand);
    SceneObject* gameCamera = CreateChild("GameCamera", zoom);
    // The tag marks this camera as the main one; the CanvasCamera object beside it gets neither
    // the tag nor a Camera component here.
    gameCamera->SetTag(std::string(engine::Camera::kMainCameraTag));
    gameCamera->AddComponent<engine::Camera>();
    SceneObject* canvasCamera = CreateChild("CanvasCamera", zoom);

    auto* rig = CreateWith<gameplay::CameraManager>("CameraManager", &managers);
    rig->m_Holder = holder;
    rig->m_Rotator = rotator;
    rig->m_Hand = hand;
    rig->m_Zoom = zoom;
    rig->GameCamera = gameCamera;
    rig->CanvasCamera = canvasCamera;
    // The same presets go into the shared CameraDatas and into CameraPositions, so a change to how
    // they are supplied has to cover both.
    rig->cameraDatas = std::make_shared<gameplay::CameraDatas>(gameplay::CameraDatas{design.cameraPresets});
    rig->CameraPositions = design.cameraPresets;
    rig->Target = spider;
    rig->m_Smoothness = design.camera.smoothness;
    rig->zoomOut = design.camera.zoomOut;
    rig->m_isFollow_Rotation = design.camera.followRotation;
}

engine::Button* BuildPanel(SceneObject& hud, gameplay::SequenceManager& sequences) {
    SceneObject* panel = SceneObject::Create(std::string(SequenceStage::kPanelName), &hud);
    panel->AddComponent<engine::RectTransform>();
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    // The panel is hidden twice over, by zero alpha and by being inactive, so activating the
    // object alone does not make it visible.
    group->SetAlpha(0.0f);
    group->SetInteractable(false);
    sequences.sequencerPanel = group;
    sequences.UIText = CreateWidget<engine::Text>("Caption", panel);
    auto* button = CreateWidget<engine::Button>(SequenceStage::kContinueButtonName, panel);
    button->Owner()->AddComponent<engine::Image>();
    // The button is switched off on its own as well, so activating the panel does not bring it up;
    // that suits steps that do not continue with a button.
    button->Owner()->SetActive(false);
    sequences.continueButton = button;
    panel->SetActive(false);
    return button;
}

gameplay::Sequence MakeStep(const gameplay::SequenceStepDesign& design, const std::string& pointName, SceneObject*& foci) {
    gameplay::Sequence step;
    // `pointName` names the object made for a position and also appears in the error for a missing
    // target.
    step.focusTarget = Resolve(design.focus, design.focusPosition, pointName, foci);
    step.OverrideChainCameraZoom = design.OverrideChainCameraZoom;
    step.CameraZoomOut = design.CameraZoomOut;
    step.TextColor = {Channel(design.TextColor.r), Channel(design.TextColor.g), Channel(design.TextColor.b),
                      Channel(design.TextColor.a)};
    step.UiText = design.UiText;
    step.ContinueWithButton = design.ContinueWithButton;
    step.sequenceDuration = design.sequenceDuration;
    return step;
}

void BuildSequences(const gameplay::SequenceDesign& design, SceneObject& managers, SceneObject& hud, SceneObject*& foci) {
    auto* sequences = CreateWith<gameplay::SequenceManager>("SequenceManager", &managers);
    BuildPanel(hud, *sequences);
    // The joystick, stock, toast and HUD parts below are optional: where one is not found, its
    // field is left unset and the build goes on.
    if (auto* stick = engine::FindObjectOfType<engine::Joystick>()) {
        sequences->joystick = stick;
        sequences->canvasJoystick = Ensure<engine::CanvasGroup>(*stick->Owner());
    }
    if (engine::Transform* stock = hud.GetTransform().Find("Stock")) sequences->cargo = &stock->Owner();
    if (auto* toasts = engine::FindObjectOfType<gameplay::NotificationManager>())
        if (engine::Text* toast = toasts->NotifText.Get()) {
            Ensure<engine::CanvasGroup>(*toast->Owner());
            sequences->Notif = toast->Owner();
        }
    // These are direct lookups by name under the HUD, so renaming either object there drops it
    // from the list without any message.
    for (const char* name : {"Currencies", "Level"})
        if (engine::Transform* child = hud.GetTransform().Find(name)) sequences->UIToHide.emplace_back(&child->Owner());

    for (const gameplay::SequenceChainDesign& chainDesign : design.chains) {
        gameplay::SequenceChain chain;
        chain.ChainName = chainDesign.ChainName;
        chain.CameraZoomOut = chainDesign.CameraZoomOut;
        chain.CameraSmoothness = chainDesign.CameraSmoothness;
        // Point names join the chain name and the step index, so the third step of a chain named
        // "Intro" gets "Intro 2".
        for (std::size_t i = 0; i < chainDesign.Sequences.size(); ++i)
            chain.Sequences->push_back(
                MakeStep(chainDesign.Sequences[i], chainDesign.ChainName + " " + std::to_string(i), foci));
        sequences->Chains.push_back(std::move(chain));
    }
}

void BuildTutorial(const gameplay::SequenceDesign& design, SceneObject& managers, SceneObject*& foci) {
    auto* tutorial = CreateWith<gameplay::TutorialManager>("TutorialManager", &managers);
    tutorial->ChainName = design.tutorialChain;
    // A step whose target resolves to null is still added, so the list keeps the length and order
    // of the design.
    for (const gameplay::TutorialStepDesign& step : design.tutorialSteps)
        tutorial->tutorialsTargets.push_back(
            {step.step, Resolve(step.target, step.targetPosition, "Tutorial " + step.step.name, foci)});
}

}  // namespace

std::optional<gameplay::SequenceDesign> SequenceStage::Load(const std::filesystem::path& file) {
    const engine::RecordFile reader(file, file.filename().string(), "Design data",
                                    ". The game plays without camera presets, sequences or tutorial steps.");
    // The check adds every problem it finds instead of stopping at the first. Each carries the
    // path of its value, such as "chains[1].Sequences[0].sequenceDuration".
    return reader.Load<gameplay::SequenceDesign>(
        [](const gameplay::SequenceDesign& design, engine::record_json::Problems& problems) {
            for (std::size_t c = 0; c < design.chains.size(); ++c) {
                const gameplay::SequenceChainDesign& chain = design.chains[c];
                const std::string path = "chains[" + std::to_string(c) + "]";
                if (chain.ChainName.empty()) problems.Add(path + ".ChainName", "needs a name");
                if (chain.Sequences.empty()) problems.Add(path + ".Sequences", "needs at least one step");
                // The test is written as "not at least 0" because a NaN fails every comparison and
                // would slip through "less than 0". Zero is accepted; infinity is caught by the
                // second half.
                for (std::size_t s = 0; s < chain.Sequences.size(); ++s)
                    if (!(chain.Sequences[s].sequenceDuration >= 0.0f) || !std::isfinite(chain.Sequences[s].sequenceDuration))
                        problems.Add(path + ".Sequences[" + std::to_string(s) + "].sequenceDuration",
                                     "needs a finite duration of 0 or more");
            }
            for (std::size_t p = 0; p < design.cameraPresets.size(); ++p)
                if (!(design.cameraPresets[p].TweenDuration >= 0.0f) || !std::isfinite(design.cameraPresets[p].TweenDuration))
                    problems.Add("cameraPresets[" + std::to_string(p) + "].TweenDuration",
                                 "needs a finite duration of 0 or more");
        });
}

void SequenceStage::Build(const gameplay::SequenceDesign& design, SceneObject& managers, SceneObject& hud,
                          SceneObject* spider) {
    // Starts null and is handed to both builders below, so whichever first needs a point creates
    // the parent and the other reuses it.
    SceneObject* foci = nullptr;
    BuildRig(design, managers, spider);
    BuildSequences(design, managers, hud, foci);
    BuildTutorial(design, managers, foci);
}

}  // namespace game

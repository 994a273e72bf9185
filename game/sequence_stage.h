#pragma once
// The camera rig, the sequence player with its caption panel and the tutorial steps of the main scene, built
// from the design data of content/data/sequences.json:
//
//   CameraRig                    m_Holder, follows the spider
//     Rotator/Hand/Zoom          posed by the game-state preset
//       GameCamera               the main camera; its local z carries the zoom
//       CanvasCamera
//   <managers>/CameraManager, SequenceManager, TutorialManager
//   <hud>/SequencerPanel         caption panel: Caption (text), ContinueButton
//
// Foci and tutorial targets are looked up by name among the scene's objects (the level is built first);
// points given by position become objects under "SequenceFoci".
#include <filesystem>
#include <optional>

#include "engine/core/scene_object.h"
#include "core/sequences/sequence_design.h"

namespace game {

class SequenceStage {
public:
    static constexpr std::string_view kTypeName = "SequenceStage";
    static constexpr std::string_view kPanelName = "SequencerPanel";
    static constexpr std::string_view kContinueButtonName = "ContinueButton";
    static constexpr std::string_view kContinueButtonPath = "HUD/SequencerPanel/ContinueButton";

    // The design of `file`; none (with one logged error) when it cannot be read.
    static std::optional<gameplay::SequenceDesign> Load(const std::filesystem::path& file);
    // `spider` may be null (the rig then waits for a target).
    static void Build(const gameplay::SequenceDesign& design, engine::SceneObject& managers, engine::SceneObject& hud,
                      engine::SceneObject* spider);
};

}  // namespace game

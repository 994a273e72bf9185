#pragma once
// The main scene's feedback and settings: the settings store, the sound and vibration managers, the screens of
// the game states with their delays, the toast layer and the settings panel with its vibration and volume
// toggles. Paths, under the HUD canvas:
//   HUD/Toast                                  the toast's text (hidden between toasts)
//   HUD/PlayScreen                             the play state's screen, opened after its delay
//   HUD/PlayScreen/Settings/SettingsButton     opens and closes the settings panel
//   HUD/PlayScreen/Settings/VibrationToggle    vibrations on / off ("_HapticsOn")
//   HUD/PlayScreen/Settings/VolumeToggle       sound on / muted ("Vol")
#include <string_view>

#include "engine/core/scene_object.h"

namespace game {

// Real seconds the play state's screen waits before it opens.
inline constexpr float kPlayScreenDelay = 0.5f;

void BuildFeedbackInterface(engine::SceneObject& managers, engine::SceneObject& hud);

}  // namespace game

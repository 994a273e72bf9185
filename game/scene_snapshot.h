#pragma once
// A JSON picture of the running game, for people and tools outside it (the app's --dump):
//
//   "objects":   every object of the loaded scenes, the persistent one last, in hierarchy order:
//                {"path", "active" (active in the hierarchy), "position" (world, {x, y, z})}, and what the
//                screen shows of it where it has one: "text" (a label's text), "interactable" (a button's
//                flag), "fill" (a filled image's fill amount, 0..1)
//   "spider":    the object tagged "Player": {"position", "grounded", "health", "cargo"}, each read from
//                the spider's components and null where the component is missing; null without a spider
//   "creatures": every creature (EnemyController) on an active object of the loaded scenes (pooled ones
//                are left out): {"path", "state" (its name), "health"}
//   "powerUps":  the ad power-ups, {"damage", "resources", "xp"}, each {"factor", "secondsLeft"}; null
//                without an ads manager
//
// Numbers are written in their shortest decimal form.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/json.h"

namespace game {

class SceneSnapshot {
public:
    static constexpr std::string_view kTypeName = "SceneSnapshot";

    // Of the current engine's scenes.
    static engine::Json Capture();
    // Writes Capture() pretty-printed to `file`, replacing it atomically (a temporary file beside it, then a
    // rename). Logs the reason and returns false when it cannot.
    static bool WriteTo(const std::filesystem::path& file);

    // Why `file` must not receive a snapshot: it names no file, names something other than a regular file
    // (a device, a folder, a link to one), lies inside the data folder, whose files a snapshot would
    // replace, or lies where no file can be created (tried with a temporary file). Empty when the target is fine. Checked before a run, so that a bad target costs no play.
    static std::string TargetProblem(const std::filesystem::path& file, const std::filesystem::path& dataFolder);
};

}  // namespace game

#pragma once
// The game's runtime: one engine with the systems of the game in their order, the content, the design data
// and the scenes. The app, the end-to-end tests and the benchmarks all start the game through it.
//
// The systems, in the order they run each phase:
//   InputSystem        clicks go to the click dispatcher; plays the input timeline, if any
//   Autopilot          (when asked for) after the input system, so that its joystick axes win over a timeline's
//   PhysicsSystem, NavigationSystem, AnimationSystem
//   NetworkSystem      with the time service's address (none: offline)
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "engine/input/input_timeline.h"
#include "game/game_scenes.h"

namespace engine {
class Engine;
class InputSystem;
class NetworkSystem;
}  // namespace engine

namespace game {

class Autopilot;

struct RuntimeOptions {
    // The engine's clock; a manual clock when null.
    std::unique_ptr<engine::Clock> clock;
    // Where the level, the design data and the other shipped files are read from.
    std::filesystem::path contentRoot;
    // The folder of the save file, the preferences and the events log: created, made the engine's data folder,
    // with the offline outside services writing into it. Empty: the engine's storage and services are kept as
    // they are (a test fixture has set them).
    std::filesystem::path dataFolder;
    bool autopilot = false;
    std::optional<engine::InputTimeline> timeline;
    // Base address of the web time service; empty: the game runs offline.
    std::string timeUrl;
    // The publisher kit's deployment settings, laid over the shipped ones; none when empty.
    std::filesystem::path kitConfig;
    // The scene loaded at once; none when empty.
    std::optional<int> firstScene = kBootSceneIndex;
};

class Runtime {
public:
    static constexpr std::string_view kTypeName = "Runtime";

    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    engine::Engine& Engine() { return *engine_; }
    engine::InputSystem& Input() { return *input_; }
    engine::NetworkSystem& Network() { return *network_; }
    // Null unless the options asked for it.
    Autopilot* Pilot() { return pilot_; }

private:
    friend std::unique_ptr<Runtime> BuildRuntime(engine::Engine& engine, RuntimeOptions options);
    friend std::unique_ptr<Runtime> BuildRuntime(RuntimeOptions options);
    explicit Runtime(engine::Engine& engine) : engine_(&engine) {}

    std::unique_ptr<engine::Engine> owned_;
    engine::Engine* engine_;
    engine::InputSystem* input_ = nullptr;
    Autopilot* pilot_ = nullptr;
    engine::NetworkSystem* network_ = nullptr;
};

// The runtime of `options` on a new engine; null (with an error logged) when the data folder cannot be created.
std::unique_ptr<Runtime> BuildRuntime(RuntimeOptions options);
// The same, wired into an engine made beforehand (its clock stays; options.clock is not used), which must
// outlive the runtime.
std::unique_ptr<Runtime> BuildRuntime(engine::Engine& engine, RuntimeOptions options);

}  // namespace game

#pragma once
// Registers the game's scenes with an engine: the boot scene at build index 0, the main scene at 1.
namespace engine {
class Engine;
}

namespace game {
constexpr int kBootSceneIndex = 0;
constexpr int kMainSceneIndex = 1;
void RegisterGameScenes(engine::Engine& engine);
}  // namespace game

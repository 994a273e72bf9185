#pragma once
// The main scene (build index 1), built from the shipped design data and level.
#include <filesystem>

namespace game {
// The shipped level under the engine's content root.
std::filesystem::path DefaultLevelFile();
void BuildMainScene();
}  // namespace game

#pragma once
// The main scene (build index 1), built from the shipped design data and level.
#include <filesystem>

namespace game {
// The shipped level under the engine's content root.
std::filesystem::path DefaultLevelFile();
// The shipped camera presets, sequence chains and tutorial steps under the engine's content root.
std::filesystem::path DefaultSequenceFile();
void BuildMainScene();
}  // namespace game

#pragma once
// The main scene (build index 1), built from the shipped design data and level.
namespace game {
void BuildMainScene();
}

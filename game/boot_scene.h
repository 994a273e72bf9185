#pragma once
// The boot scene (build index 0): the boot loader with its bar and text, and the kit's root module.
namespace game {
void BuildBootScene();
}

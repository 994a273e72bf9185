#pragma once
// What the autopilot reads off the screen, as a player would: whether an object shows, whether a click would
// reach a button, the text of a label, the sprite of an image. Objects are named by their scene paths.
#include <string>
#include <string_view>

namespace engine {
class Button;
}

namespace game {

// The button of the active object at `path` when a click would reach it; null otherwise.
engine::Button* ClickableButton(std::string_view path);
// Whether the button on the active object at `path` can be clicked.
bool CanClick(std::string_view path);
// Whether the object at `path` is active.
bool Shown(std::string_view path);
// The text of the label at `path`; empty when there is none.
std::string LabelText(std::string_view path);
// The sprite of the image at `path`; empty when there is none.
std::string SpriteOf(std::string_view path);
// `a`/`b`.
std::string JoinPath(std::string_view a, std::string_view b);

}  // namespace game

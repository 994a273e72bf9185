#pragma once
// How a goal gets into a menu: steer the spider into a zone until the zone's HUD panel shows, then press the
// panel's button. Reads only the spider's and the zone's places and whether the panel shows.
#include <string>
#include <string_view>

#include "game/autopilot_goal.h"

namespace game {

struct ZoneWalk {
    enum class State { Walking, Pressed, Missing };

    std::string zonePath;    // the zone's object
    std::string panelPath;   // its HUD panel, with a canvas group
    std::string buttonPath;  // the panel's button

    // One frame: steers toward the zone, or presses the button once the panel shows.
    State Step(const AutopilotGoal::Hands& hands) const;
};

// Whether the button on the active object at `path` can be clicked.
bool CanClick(std::string_view path);
// Whether the object at `path` is active.
bool Shown(std::string_view path);
// The text of the label at `path`; empty when there is none.
std::string LabelText(std::string_view path);
// The sprite of the image at `path`; empty when there is none.
std::string SpriteOf(std::string_view path);
std::string JoinPath(std::string_view a, std::string_view b);

}  // namespace game

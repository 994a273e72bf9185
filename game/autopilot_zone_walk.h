#pragma once
// What the autopilot's goals share to reach a zone and its buttons as a player would: steering the joystick
// into a zone until the zone's button panel shows, and telling whether a button on screen can be clicked.
#include <string_view>

#include "game/autopilot_goal.h"

namespace engine {
class Button;
}

namespace game {

class AutopilotZoneWalk {
public:
    // Within this distance of the zone's centre the spider stops steering and waits for the panel.
    static constexpr float kZoneReach = 0.6f;

    enum class Outcome { Walking, PanelShown, NoWay };

    // One frame of walking to the object at `zonePath`: PanelShown (stick released) once the canvas group at
    // `panelPath` shows; NoWay when there is no spider or no zone.
    static Outcome Step(const AutopilotGoal::Hands& hands, std::string_view zonePath, std::string_view panelPath);
    // The button of the active object at `path` when a click would reach it; null otherwise.
    static engine::Button* ClickableButton(std::string_view path);
};

}  // namespace game

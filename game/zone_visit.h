#pragma once
// How the autopilot's chores reach a building: steer the spider into the building's zone until the zone's
// panel shows, then click the panel's button. Through the joystick and clicks only, reading what the screen
// shows (where the zone stands, whether its panel is shown).
#include <string_view>

#include "engine/math/vector3.h"

#include "game/autopilot_goal.h"

namespace game {

class ZoneVisit {
public:
    // Within this distance of the zone's centre the spider stops steering and waits for the panel.
    static constexpr float kZoneReach = 0.6f;

    enum class Result { Walking, Opened, Lost };

    // One frame of the walk toward the zone object at `zonePath`; Opened once the panel's button was clicked,
    // Lost when the spider or the zone is missing.
    static Result Step(const AutopilotGoal::Hands& hands, std::string_view zonePath, std::string_view panelPath,
                       std::string_view buttonPath);

    // One frame of steering toward the object at `path`; true once the spider stands within `reach` of it
    // (or either is missing), with the stick released.
    static bool WalkTo(const AutopilotGoal::Hands& hands, std::string_view path, float reach);

private:
    // Steers along `to` (flat); true, with the stick released, once it is shorter than `reach`.
    static bool Steer(const AutopilotGoal::Hands& hands, const engine::Vector3& to, float reach);
};

}  // namespace game

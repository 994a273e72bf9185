#pragma once
// The autopilot's chore after a delivery: walk into the first area whose gates have come down and that it has
// not walked into yet, so that the hunt goes on among that area's creatures. Once it stands near the area's
// centre the area counts as visited (in the AreaVisits the goals share) and the goal is over; with no such area
// it is over at once.
//
// It reads what the screen shows (which gates still stand, where the areas, the walls and the spider are),
// walks round the walls along the floor's walkable path, and acts only through the joystick.
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "game/autopilot_goal.h"

namespace game {

// The areas the autopilot has walked into during this run.
struct AreaVisits {
    std::set<std::string> visited;
};

class AreaVisitGoal final : public AutopilotGoal {
public:
    // How near the area's centre counts as inside.
    static constexpr float kInsideDistance = 8.0f;

    explicit AreaVisitGoal(std::shared_ptr<AreaVisits> visits) : visits_(std::move(visits)) {}

    std::string_view Name() const override { return "AreaVisit"; }
    bool Step(const Hands& hands) override;

private:
    std::shared_ptr<AreaVisits> visits_;
};

}  // namespace game

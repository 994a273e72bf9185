/*
 * Only the front goal runs, and one timer serves the whole queue, restarting whenever the front
 * goal leaves or the queue is cleared.
 */
#include "game/autopilot_goals.h"

#include <string>
#include <utility>

#include "engine/log/log.h"

namespace game {

void AutopilotGoals::Add(std::unique_ptr<AutopilotGoal> goal) {
    if (goal) goals_.push_back(std::move(goal));
}

void AutopilotGoals::Clear() {
    goals_.clear();
    elapsed_ = 0;
}

bool AutopilotGoals::Step(const AutopilotGoal::Hands& hands, float dt) {
    if (goals_.empty()) return true;
    AutopilotGoal& goal = *goals_.front();
    elapsed_ += dt;
    bool over = goal.Step(hands);
    // A goal that finishes in the very frame its time runs out counts as over, without a warning.
    // The goal is popped only after its name is logged.
    if (!over && elapsed_ >= timeoutSeconds) {
        engine::Log::Warning("Autopilot: the goal \"" + std::string(goal.Name()) + "\" is not reached after " +
                             std::to_string(static_cast<int>(timeoutSeconds)) + " s; it is given up");
        over = true;
    }
    if (over) {
        goals_.pop_front();
        elapsed_ = 0;
    }
    return goals_.empty();
}

}  // namespace game

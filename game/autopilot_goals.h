#pragma once
// The autopilot's queue of goals, worked through in order after a delivery: each frame the first goal takes
// a step, and a goal that is over leaves the queue. A goal still not over after `timeoutSeconds` is dropped
// with a warning, so that a chore that can never be done does not stop the play.
#include <cstddef>
#include <deque>
#include <memory>

#include "game/autopilot_goal.h"

namespace game {

class AutopilotGoals {
public:
    static constexpr std::string_view kTypeName = "AutopilotGoals";

    float timeoutSeconds = 30.0f;

    void Add(std::unique_ptr<AutopilotGoal> goal);
    bool Empty() const { return goals_.empty(); }
    std::size_t Count() const { return goals_.size(); }
    void Clear();

    // One frame of `dt` seconds for the first goal; whether the queue is empty afterwards.
    bool Step(const AutopilotGoal::Hands& hands, float dt);

private:
    std::deque<std::unique_ptr<AutopilotGoal>> goals_;
    float elapsed_ = 0;  // on the first goal
};

}  // namespace game

/*
 * Drives a queue of goals by hand, with made-up time steps, and reads what each goal did from a
 * shared log. One call to Step works on the goal at the front, and its return value tells whether
 * the queue is now empty. Goals act on the scene through Hands, which refuses clicks that the
 * button's state does not allow. The last test lets a goal run out of time and checks that the
 * queue moves on.
 */
#include "game/autopilot_goals.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/input/joystick.h"
#include "engine/log/log.h"
#include "engine/ui/button.h"
#include "tests/support/game_fixture.h"

namespace game {
namespace {

// A goal over after `steps` steps that clicks `path` on each, noting its steps in `log`.
class ScriptedGoal final : public AutopilotGoal {
public:
    // The goal keeps the address of `log`, so the vector has to outlive it. Here the fixture owns
    // the vector and the queue is local to each test.
    ScriptedGoal(std::string name, int steps, std::vector<std::string>& log, std::string path = {})
        : name_(std::move(name)), steps_(steps), log_(&log), path_(std::move(path)) {}
    std::string_view Name() const override { return name_; }
    bool Step(const Hands& hands) override {
        // With an empty path the test stops before Click, so a goal without a button never logs a
        // refusal.
        log_->push_back(name_ + (path_.empty() || hands.Click(path_) ? "" : " refused"));
        // A refused click uses up a step as well, so a goal ends after its number of steps whether
        // or not its clicks succeed.
        return --steps_ <= 0;
    }

private:
    std::string name_;
    int steps_;
    std::vector<std::string>* log_;
    std::string path_;
};

class AutopilotGoalsTest : public testsupport::GameFixture {
protected:
    AutopilotGoalsTest() {
        Build([this] {
            stick_ = engine::SceneObject::Create("Joystick")->AddComponent<engine::Joystick>();
            button_ = engine::SceneObject::Create("Buy")->AddComponent<engine::Button>();
        });
        button_->OnClick().AddListener([this] { ++clicks_; });
    }
    engine::Joystick* stick_ = nullptr;
    engine::Button* button_ = nullptr;
    int clicks_ = 0;
    std::vector<std::string> log_;
};

TEST_F(AutopilotGoalsTest, GoalsTakeTheirStepsInOrderAndLeaveTheQueueWhenOver) {
    AutopilotGoals goals;
    EXPECT_TRUE(goals.Step(AutopilotGoal::Hands(*stick_), 0.1f)) << "an empty queue is done";
    goals.Add(std::make_unique<ScriptedGoal>("first", 2, log_));
    goals.Add(std::make_unique<ScriptedGoal>("second", 1, log_));
    // A null goal is dropped when added, so the count stays at two and Step never meets it.
    goals.Add(nullptr);
    EXPECT_EQ(goals.Count(), 2u);
    const AutopilotGoal::Hands hands(*stick_);
    EXPECT_FALSE(goals.Step(hands, 0.1f));
    // This step ends the first goal, but the second does not start within the same call, so the
    // queue is not yet done.
    EXPECT_FALSE(goals.Step(hands, 0.1f));
    EXPECT_EQ(goals.Count(), 1u);
    EXPECT_TRUE(goals.Step(hands, 0.1f));
    EXPECT_EQ(log_, (std::vector<std::string>{"first", "first", "second"}));
}

TEST_F(AutopilotGoalsTest, AGoalClicksOnlyButtonsAPlayerCouldClick) {
    AutopilotGoals goals;
    goals.Add(std::make_unique<ScriptedGoal>("buy", 3, log_, "Buy"));
    const AutopilotGoal::Hands hands(*stick_);
    goals.Step(hands, 0.1f);
    button_->SetInteractable(false);
    goals.Step(hands, 0.1f);
    // Made interactable again, so that the next refusal can only come from the inactive object.
    button_->SetInteractable(true);
    button_->Owner()->SetActive(false);
    goals.Step(hands, 0.1f);
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(log_, (std::vector<std::string>{"buy", "buy refused", "buy refused"}));
}

TEST_F(AutopilotGoalsTest, AGoalNeverOverIsGivenUpWithAWarning) {
    AutopilotGoals goals;
    goals.timeoutSeconds = 1;
    goals.Add(std::make_unique<ScriptedGoal>("endless", 1000, log_));
    goals.Add(std::make_unique<ScriptedGoal>("next", 1, log_));
    engine::LogCapture capture;
    const AutopilotGoal::Hands hands(*stick_);
    // Three steps of 0.25 s add up to 0.75 s, short of the 1 s limit. The fourth reaches it
    // exactly, as 0.25 has no rounding error in binary.
    for (int i = 0; i < 3; ++i) goals.Step(hands, 0.25f);
    EXPECT_EQ(goals.Count(), 2u);
    goals.Step(hands, 0.25f);
    EXPECT_EQ(goals.Count(), 1u);
    EXPECT_TRUE(capture->Contains("Autopilot: the goal \"endless\" is not reached after 1 s; it is given up"));
    // The goal after the abandoned one still gets its turn, with time of its own to finish.
    EXPECT_TRUE(goals.Step(hands, 0.25f));
    EXPECT_EQ(log_.back(), "next");
}

}  // namespace
}  // namespace game

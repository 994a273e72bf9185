#pragma once
// A chore the autopilot does at the base after a delivery, such as buying an upgrade through the menus. A goal
// plays the way the rest of the autopilot does, as a player would: through the joystick and through clicks on
// buttons that are active and interactable, never by changing the game's state itself.
#include <string_view>

namespace engine {
class Joystick;
}

namespace game {

class AutopilotGoal {
public:
    // What a goal may touch.
    class Hands {
    public:
        explicit Hands(engine::Joystick& stick) : stick_(&stick) {}
        engine::Joystick& Stick() const { return *stick_; }
        // Clicks the button on the active object at `path` when it can be clicked; whether the click went through.
        bool Click(std::string_view path) const;
        // Whether the active object at `path` holds a button that a click would reach.
        bool CanClick(std::string_view path) const;

    private:
        engine::Joystick* stick_;
    };

    virtual ~AutopilotGoal() = default;

    // A name for the log.
    virtual std::string_view Name() const = 0;
    // One frame of the chore; true once it is over, reached or given up.
    virtual bool Step(const Hands& hands) = 0;
};

}  // namespace game

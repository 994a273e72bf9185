#pragma once
// When the autopilot breaks off the hunt to heal at the base: once the health bar shows kLowShare of the
// maximum or less, until it is back to kRecoveredShare. A player watching the bar does the same.
namespace game {

class AutopilotRetreat {
public:
    static constexpr float kLowShare = 0.35f;
    static constexpr float kRecoveredShare = 0.95f;

    // Whether to be on the way home (or waiting there) for health this frame.
    bool Retreating(float health, float maxHealth);

private:
    bool retreating_ = false;
};

}  // namespace game

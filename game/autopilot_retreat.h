#pragma once
// When the autopilot breaks off the hunt to heal at the base: once the health bar shows kLowShare of the
// maximum or less, until it is back to kRecoveredShare. A player watching the bar does the same, and picks no
// fight with a creature that hits back unless the bar can take a few of its hits (kHitsTaken) and still stay
// above the line where it would break off: the creatures of a newly opened area hit harder than those the
// spider has grown used to.
namespace game {

class AutopilotRetreat {
public:
    static constexpr float kLowShare = 0.35f;
    static constexpr float kRecoveredShare = 0.95f;
    static constexpr float kHitsTaken = 3.0f;

    // Whether the spider, at `health` of `maxHealth`, can take on a creature whose every hit costs `hitDamage`.
    static bool CanTakeOn(float health, float maxHealth, float hitDamage);

    // Whether to be on the way home (or waiting there) for health this frame.
    bool Retreating(float health, float maxHealth);

private:
    bool retreating_ = false;
};

}  // namespace game

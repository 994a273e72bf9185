/*
 * Checks two rules for a fight: when to break it off, with a memory between frames, and whether to
 * start it at all, judged from health and hit damage alone. Both use the same line of 35 out of
 * 100 health.
 */
#include "game/autopilot_retreat.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(AutopilotRetreat, BreaksOffAtALowBarAndHuntsAgainOnceHealed) {
    struct Case {
        const char* name;
        float health;
        bool retreating;
    };
    // One spider of 100 health, frame after frame.
    const std::vector<Case> frames = {
        {"healthy", 80, false},     {"at the threshold", 35, true}, {"healing", 60, true},
        {"almost healed", 94, true}, {"healed", 95, false},        {"hurt again, above the threshold", 50, false},
        {"dead", 0, false},
    };
    // One object sees all frames in order, because the answer depends on the past: 60 means
    // retreat after 35, while 50 after the recovery at 95 does not.
    game::AutopilotRetreat retreat;
    for (const Case& frame : frames) EXPECT_EQ(retreat.Retreating(frame.health, 100), frame.retreating) << frame.name;
}

TEST(AutopilotRetreat, TakesOnACreatureThatHitsBackOnlyWhileAFewHitsLeaveItAboveTheLine) {
    struct Case {
        const char* name;
        float health;
        float hitDamage;
        bool takesItOn;
    };
    // A spider of 100 health breaks off at 35.
    const Case cases[] = {
        {"a creature that never hits", 10, 0, true},
        {"full health against light hits", 100, 10, true},
        {"three hits would reach the line", 65, 10, false},
        {"just above after three hits", 66, 10, true},
        {"a hard hitter at full health", 100, 22, false},
    };
    for (const Case& c : cases) EXPECT_EQ(game::AutopilotRetreat::CanTakeOn(c.health, 100, c.hitDamage), c.takesItOn) << c.name;
}

}  // namespace

/*
 * Feeds one changing health bar to a single retreat object, frame by frame, because the answer
 * depends on earlier frames as well as on the current health.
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
    // Shared by all rows: 60 after 35 still retreats, 50 after 95 does not.
    game::AutopilotRetreat retreat;
    for (const Case& frame : frames) EXPECT_EQ(retreat.Retreating(frame.health, 100), frame.retreating) << frame.name;
}

}  // namespace

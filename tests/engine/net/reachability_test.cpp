/*
 * Checks that a fresh Reachability reports reachable and that SetReachable switches the answer off
 * and on again.
 */
#include "engine/net/reachability.h"

#include <gtest/gtest.h>

TEST(Reachability, IsReachableUntilToldOtherwise) {
    engine::Reachability reachability;
    EXPECT_TRUE(reachability.IsReachable());
    reachability.SetReachable(false);
    EXPECT_FALSE(reachability.IsReachable());
    reachability.SetReachable(true);
    EXPECT_TRUE(reachability.IsReachable());
}

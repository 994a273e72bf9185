/*
 * Sends three errors through one LogOnce and reads a LogCapture to show that the first is kept and
 * later ones are dropped, even with different text.
 */
#include "engine/log/log_once.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(LogOnceTest, LogsItsErrorTheFirstTimeOnly) {
    engine::LogCapture capture;
    engine::LogOnce report;
    EXPECT_FALSE(report.Reported());
    report.Error("no camera");
    report.Error("no camera");
    report.Error("something else");
    EXPECT_TRUE(report.Reported());
    EXPECT_EQ(capture->Messages(), std::vector<std::string>{"no camera"});
}

}  // namespace

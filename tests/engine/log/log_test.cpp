/*
 * Logs through a scoped LogCapture and checks order, level filtering and prefix search.
 */
#include "engine/log/log.h"

#include <gtest/gtest.h>

using engine::Log;
using engine::LogCapture;
using engine::LogLevel;

TEST(Log, CaptureRecordsExactLinesAndRestoresPreviousSink) {
    auto before = Log::Sink();
    {
        LogCapture capture;
        Log::Info("first");
        Log::Error("GameManager is NULL");
        EXPECT_EQ(capture->Messages(), (std::vector<std::string>{"first", "GameManager is NULL"}));
        EXPECT_EQ(capture->Messages(LogLevel::Error), (std::vector<std::string>{"GameManager is NULL"}));
        EXPECT_TRUE(capture->ContainsPrefix("Game"));
    }
    // The inner scope has ended, so the capture's destructor has already put the earlier sink
    // back.
    EXPECT_EQ(Log::Sink(), before);
}

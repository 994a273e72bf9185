// The command runners of the kit's editor tooling, on a real git in a temporary folder.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/log.h"
#include "kit/lm_custom_thread_utils.h"
#include "kit/lm_git_process.h"
#include "tests/support/temp_folder.h"

using namespace kit;

namespace {

class CommandRunners : public testing::Test {
protected:
    void SetUp() override {
        try {
            GitProcess("--version", folder_.Path()).Run();
        } catch (const GitProcessError&) {
            GTEST_SKIP() << "no git on this machine";
        }
    }
    testsupport::TempFolder folder_;
};

// Git runs in the repository folder with the command's words as its arguments, and its output comes back.
TEST_F(CommandRunners, AGitCommandRunsInItsFolderAndGivesItsOutput) {
    GitProcess init("init -q", folder_.Path());
    std::vector<bool> ended;
    engine::Subscription s = init.OnThreadEnded.Subscribe([&](bool ok) { ended.push_back(ok); });
    init.Run();
    EXPECT_EQ(ended, std::vector<bool>{true});
    EXPECT_TRUE(std::filesystem::exists(folder_.Path() / ".git"));
    EXPECT_EQ(GitProcess("rev-parse --is-inside-work-tree", folder_.Path()).Run(), "true\n");
}

// No shell reads the command: what a shell would run after ";" is only an argument git refuses. The failure
// is logged with git's own words and thrown with the command.
TEST_F(CommandRunners, AFailedCommandIsLoggedThrownAndNeverReadByAShell) {
    const std::filesystem::path marker = folder_.Path() / "marker";
    GitProcess process("status; touch " + marker.string(), folder_.Path());
    std::vector<bool> ended;
    engine::Subscription s = process.OnThreadEnded.Subscribe([&](bool ok) { ended.push_back(ok); });
    engine::LogCapture capture;
    try {
        process.Run();
        ADD_FAILURE() << "no error";
    } catch (const GitProcessError& error) {
        EXPECT_EQ(std::string(error.what()).rfind("Error running git command: " + process.Command() + "\n", 0), 0u);
    }
    EXPECT_EQ(ended, std::vector<bool>{false});
    EXPECT_FALSE(std::filesystem::exists(marker));
    EXPECT_TRUE(capture->ContainsPrefix("GitProcess: git ended with status "));
}

TEST_F(CommandRunners, ProcessesRunInOrderThenTheActionOrOnABackgroundWorker) {
    GitProcess init("init -q", folder_.Path());
    GitProcess check("rev-parse --is-inside-work-tree", folder_.Path());
    std::vector<std::string> order;
    engine::Subscription a = init.OnThreadEnded.Subscribe([&](bool) { order.push_back("init"); });
    engine::Subscription b = check.OnThreadEnded.Subscribe([&](bool ok) { order.push_back(ok ? "check" : "check failed"); });
    CustomThreadUtils::ExecuteAsync([&] { order.push_back("action"); }, {&init, &check});
    EXPECT_EQ(order, (std::vector<std::string>{"init", "check", "action"}));

    engine::LogCapture capture;
    std::atomic<bool> ran{false};
    std::thread::id worker;
    {
        std::jthread thread = CustomThreadUtils::RunBackgroundThread([&] { worker = std::this_thread::get_id(); },
                                                                     [&] { ran = true; });
    }
    EXPECT_TRUE(ran);
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_TRUE(capture->Contains("Thread finished"));
}

}  // namespace

#include "engine/storage/data_folder_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/temp_folder.h"

using engine::DataFolder;
using engine::DataFolderLock;
using testsupport::TempFolder;

TEST(DataFolderLock, OneProcessHoldsAFolderAndAnotherIsToldSo) {
    TempFolder temp;
    const DataFolder folder(temp.Path() / "data");
    {
        DataFolderLock lock(folder);
        ASSERT_EQ(lock.GetState(), DataFolderLock::State::Held);
        EXPECT_TRUE(lock.Problem().empty());
        // flock is per open file: a second process (not a second lock in this one) is what a second game is.
        const pid_t child = ::fork();
        if (child == 0) {
            DataFolderLock other(folder);
            ::_exit(other.GetState() == DataFolderLock::State::HeldElsewhere &&
                            other.Problem() == "another instance of the game is using it"
                        ? 0
                        : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    DataFolderLock again(folder);  // released with its holder
    EXPECT_EQ(again.GetState(), DataFolderLock::State::Held);
}

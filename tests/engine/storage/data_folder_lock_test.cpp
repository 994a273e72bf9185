#include "engine/storage/data_folder_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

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

// Whatever stands at "<folder>/.lock", or happens to it while a game runs, a second game is told the folder is
// in use.
TEST(DataFolderLock, HoldsWhateverTheLockFileIsOrBecomes) {
    struct Case {
        const char* name;
        void (*before)(const std::filesystem::path& lockFile);  // before the first game takes the lock
        void (*after)(const std::filesystem::path& lockFile);   // while it holds it
    };
    const auto nothing = [](const std::filesystem::path&) {};
    const Case cases[] = {
        {"a folder", [](const std::filesystem::path& file) { std::filesystem::create_directory(file); }, nothing},
        {"a link", [](const std::filesystem::path& file) { std::filesystem::create_symlink("/tmp", file); }, nothing},
        {"unreadable",
         [](const std::filesystem::path& file) {
             std::ofstream(file).put('x');
             std::filesystem::permissions(file, std::filesystem::perms::none);
         },
         nothing},
        {"deleted while held", nothing, [](const std::filesystem::path& file) { std::filesystem::remove(file); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder temp;
        const DataFolder folder(temp.Path() / "data");
        ASSERT_TRUE(folder.Create());
        const std::filesystem::path file = folder.Path() / DataFolderLock::kFileName;
        c.before(file);
        DataFolderLock lock(folder);
        EXPECT_EQ(lock.GetState(), DataFolderLock::State::Held) << lock.Problem();
        c.after(file);
        const pid_t child = ::fork();
        if (child == 0) {
            DataFolderLock other(folder);
            ::_exit(other.GetState() == DataFolderLock::State::HeldElsewhere ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a second game could take the folder";
    }
}

/*
 * Checks that the file store neither loses nor misplaces data when writes fail, files are damaged
 * or names are bad. Each test works in its own temporary folder and looks at the result twice:
 * through the store, and directly on disk through the folder helper. Failures are injected through
 * a static switch on the store, which has to be cleared again because it is not tied to one
 * instance. Log captures confirm which failures are reported and which stay silent.
 */
#include "engine/storage/files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/log/log.h"
#include "tests/support/temp_folder.h"

using engine::AtomicWriteStep;
using engine::DataFolder;
using engine::FileStore;
using engine::LogCapture;
using testsupport::TempFolder;

namespace {

class FileStoreTest : public ::testing::Test {
protected:
    // Clears the injected failure even when a test ends early, so it cannot reach the writes of
    // the next test.
    void TearDown() override { FileStore::FailWritesAtForTesting(std::nullopt); }

    TempFolder temp_;
    // Must be declared after temp_, whose path it uses: members are initialised in order of
    // declaration.
    FileStore files_{DataFolder(temp_.Path())};
};

std::chrono::system_clock::time_point Utc(int year, unsigned month, unsigned day, int hour, int minute, int second) {
    using namespace std::chrono;
    // sys_days counts in UTC, so the result does not depend on the time zone of the machine
    // running the test.
    return sys_days(std::chrono::year(year) / month / day) + hours(hour) + minutes(minute) + seconds(second);
}

}  // namespace

TEST_F(FileStoreTest, AtomicWriteCreatesTheFolderAndReplacesTheFile) {
    FileStore nested(DataFolder(temp_.Path() / "app" / "data"));
    ASSERT_TRUE(nested.WriteTextAtomic("data.json", "first"));
    ASSERT_TRUE(nested.WriteTextAtomic("data.json", "second, longer"));
    EXPECT_EQ(nested.ReadText("data.json"), "second, longer");
    // The single name also proves that the temporary file used for the write is gone.
    EXPECT_EQ(TempFolder::Names(temp_.Path() / "app" / "data"), std::vector<std::string>{"data.json"});

    // An empty file reads as an empty string, which is distinct from the nullopt of a missing
    // file.
    ASSERT_TRUE(files_.WriteTextAtomic("empty.txt", ""));
    EXPECT_EQ(files_.ReadText("empty.txt"), "");
}

TEST_F(FileStoreTest, ReadOfMissingFileIsSilentButUnreadableFileIsReported) {
    LogCapture capture;
    EXPECT_EQ(files_.ReadText("missing.json"), std::nullopt);
    EXPECT_TRUE(capture->Messages().empty());

    // A directory under the file's name exists but cannot be read as a file, and this works even
    // when the tests run as root, where permission bits would not stop the read.
    std::filesystem::create_directory(temp_.Path() / "folder.json");
    EXPECT_EQ(files_.ReadText("folder.json"), std::nullopt);
    EXPECT_TRUE(capture->Contains("FileStore: could not read \"folder.json\": Is a directory"));
}

TEST_F(FileStoreTest, FailedAtomicWriteKeepsTheOldFile) {
    struct Case {
        AtomicWriteStep injected;
        std::string message;
    };
    const Case cases[] = {
        {AtomicWriteStep::Open, "open failed: Input/output error"},
        {AtomicWriteStep::Write, "write failed: Input/output error"},
        {AtomicWriteStep::Sync, "sync failed: Input/output error"},
        {AtomicWriteStep::Rename, "rename failed: Input/output error"},
    };
    for (const Case& c : cases) {
        TempFolder temp;
        FileStore files{DataFolder(temp.Path())};
        ASSERT_TRUE(files.WriteTextAtomic("data.json", "old"));
        // Set after the first write, so that "old" is safely in place before anything fails.
        FileStore::FailWritesAtForTesting(c.injected);

        LogCapture capture;
        EXPECT_FALSE(files.WriteTextAtomic("data.json", "new"));
        // Cleared before the next round, whose own first write would otherwise fail.
        FileStore::FailWritesAtForTesting(std::nullopt);
        EXPECT_TRUE(capture->Contains("FileStore: could not write \"data.json\" (" + c.message +
                                      "); the previous file is kept"))
            << c.message;
        EXPECT_EQ(temp.Read("data.json"), "old") << c.message;
        // No half-written temporary file is left behind.
        EXPECT_EQ(temp.Names(), std::vector<std::string>{"data.json"}) << c.message;
    }
}

TEST_F(FileStoreTest, StaleTemporaryEntriesBlockNoSaveAndTheLockHolderClearsThem) {
    // A directory cannot be opened for writing or replaced by a file, so a store that relied on
    // exactly this temporary name could not save.
    std::filesystem::create_directory(temp_.Path() / "data.json.tmp");
    temp_.Write("data.json.tmp-1-2-0", "half");
    ASSERT_TRUE(files_.WriteTextAtomic("data.json", "new"));
    ASSERT_TRUE(files_.WriteTextAtomic("data.json", "newer"));
    EXPECT_EQ(temp_.Read("data.json"), "newer");

    // Removes the leftover file "data.json.tmp-1-2-0" but leaves the directory alone.
    files_.RemoveStaleTemporaries();
    EXPECT_EQ(temp_.Names(), (std::vector<std::string>{"data.json", "data.json.tmp"}));  // folders are not ours
}

TEST_F(FileStoreTest, ReadersRefuseFilesLargerThanTheirCap) {
    // One byte over the cap of 100 used below.
    temp_.Write("big.json", std::string(101, 'x'));
    LogCapture capture;
    const FileStore::ReadResult read = files_.Read("big.json", 100);
    EXPECT_EQ(read.status, FileStore::ReadResult::Status::TooLarge);
    EXPECT_TRUE(read.text.empty());
    EXPECT_EQ(files_.ReadText("big.json", 100), std::nullopt);
    EXPECT_TRUE(capture->Contains("FileStore: \"big.json\" is larger than 100 bytes; it was not read"));
    // The cap is inclusive: 101 bytes pass a limit of 101.
    EXPECT_EQ(files_.ReadText("big.json", 101), std::string(101, 'x'));
}

TEST_F(FileStoreTest, RefusedNamesTouchNothingOutsideTheFolder) {
    // The folder "inner" is not created here, and the refused calls must not create it either, as
    // the list of names shows further down.
    FileStore inner(DataFolder(temp_.Path() / "inner"));
    temp_.Write("outside.txt", "keep");
    LogCapture capture;
    EXPECT_FALSE(inner.WriteTextAtomic("../escape.txt", "x"));
    EXPECT_FALSE(inner.AppendLine("../escape.txt", "x"));
    EXPECT_FALSE(inner.Remove("../outside.txt"));
    EXPECT_FALSE(inner.Rename("../outside.txt", "stolen.txt"));
    EXPECT_FALSE(inner.SetAside("../outside.txt"));
    // An absolute path is refused too, even though the file it names exists and is readable.
    EXPECT_EQ(inner.ReadText((temp_.Path() / "outside.txt").string()), std::nullopt);
    EXPECT_FALSE(inner.Exists("../outside.txt"));
    EXPECT_EQ(temp_.Names(), std::vector<std::string>{"outside.txt"});
    EXPECT_EQ(temp_.Read("outside.txt"), "keep");
    // One message for each of the seven refused calls, so even the existence check reports a bad
    // name.
    EXPECT_EQ(capture->Messages().size(), 7u);
}

TEST_F(FileStoreTest, SetAsideRenamesWithUtcStampAndNeverReplacesAnEarlierOne) {
    const auto when = Utc(2024, 3, 5, 7, 8, 9);
    temp_.Write("save.json", "damaged 1");
    // The stamp is year, month, day, hour, minute and second run together, each padded with zeros:
    // 2024-03-05 07:08:09 becomes 20240305070809.
    EXPECT_EQ(files_.SetAside("save.json", when), "save.json.corrupt-20240305070809");
    temp_.Write("save.json", "damaged 2");
    // Same name and same second, so the stamp alone would collide; the suffix "-2" keeps the first
    // damaged copy.
    EXPECT_EQ(files_.SetAside("save.json", when), "save.json.corrupt-20240305070809-2");

    EXPECT_FALSE(temp_.Has("save.json"));
    EXPECT_EQ(temp_.Read("save.json.corrupt-20240305070809"), "damaged 1");
    EXPECT_EQ(temp_.Read("save.json.corrupt-20240305070809-2"), "damaged 2");

    LogCapture capture;
    // The file was already moved away by the call before, so there is nothing left to rename.
    EXPECT_EQ(files_.SetAside("save.json", when), std::nullopt);
    EXPECT_TRUE(capture->Contains("FileStore: could not set aside \"save.json\": No such file or directory"));
}

TEST_F(FileStoreTest, AppendLineKeepsOneRecordPerLine) {
    ASSERT_TRUE(files_.AppendLine("events.log", R"({"event":"start"})"));
    ASSERT_TRUE(files_.AppendLine("events.log", R"({"event":"level"})"));
    EXPECT_EQ(temp_.Read("events.log"), "{\"event\":\"start\"}\n{\"event\":\"level\"}\n");

    temp_.Write("torn.log", "{\"event\":\"sta");  // cut short by a crash
    ASSERT_TRUE(files_.AppendLine("torn.log", "{}"));
    // The append first ends the torn line, so the damage stays on one line and the new record can
    // still be parsed.
    EXPECT_EQ(temp_.Read("torn.log"), "{\"event\":\"sta\n{}\n");

    LogCapture capture;
    // A line break inside the text would turn one record into two, so the whole append is refused
    // and the file stays as it was.
    EXPECT_FALSE(files_.AppendLine("events.log", "{}\n{}"));
    EXPECT_TRUE(capture->Contains("FileStore: refused to append to \"events.log\": the line contains a line break"));
    EXPECT_EQ(temp_.Read("events.log"), "{\"event\":\"start\"}\n{\"event\":\"level\"}\n");
}

TEST_F(FileStoreTest, ExistsRemoveAndRename) {
    temp_.Write("a.txt", "a");
    temp_.Write("b.txt", "b");
    EXPECT_TRUE(files_.Exists("a.txt"));
    EXPECT_TRUE(files_.Rename("a.txt", "b.txt"));  // replaces
    EXPECT_FALSE(files_.Exists("a.txt"));
    EXPECT_EQ(temp_.Read("b.txt"), "a");
    EXPECT_TRUE(files_.Remove("b.txt"));
    // Removing a missing file counts as success, since the wanted state is already reached.
    EXPECT_TRUE(files_.Remove("b.txt"));  // already gone
    EXPECT_TRUE(temp_.Names().empty());

    LogCapture capture;
    // Unlike removal, renaming a missing file fails, because the target would not exist
    // afterwards.
    EXPECT_FALSE(files_.Rename("a.txt", "c.txt"));
    EXPECT_TRUE(capture->Contains("FileStore: could not rename \"a.txt\" to \"c.txt\": No such file or directory"));
}

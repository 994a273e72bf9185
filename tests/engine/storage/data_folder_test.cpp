/*
 * Checks how the data folder's path is chosen and which file names may be used inside it. The
 * default path comes from environment variables, which the tests replace through a scoped helper
 * that puts the old values back. Refused names give an empty result plus a log line, so both are
 * compared.
 */
#include "engine/storage/data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/log/log.h"
#include "tests/support/temp_folder.h"

using engine::DataFolder;
using engine::LogCapture;

namespace {

// Sets or clears an environment variable for one scope.
class ScopedEnv {
public:
    // Copies the old value before changing the variable, since the pointer from getenv may no
    // longer be valid after setenv.
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        Apply(value);
    }
    // An empty old_ means the variable was not set before, so it is unset again rather than left
    // as an empty string.
    ~ScopedEnv() { Apply(old_); }

private:
    void Apply(const std::optional<std::string>& value) {
        if (value)
            ::setenv(name_, value->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    // Kept as a pointer, not a copy: the name must outlive this object, as the string literals
    // used here do.
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST(DataFolder, DefaultPathFollowsDataHomeThenHome) {
    struct Case {
        std::optional<std::string> dataHome;
        std::string expected;
    };
    const Case cases[] = {
        {"/data/home", "/data/home/silk"},
        {std::nullopt, "/home/player/.local/share/silk"},
        {"", "/home/player/.local/share/silk"},
        {"relative/data", "/home/player/.local/share/silk"},  // relative values are invalid and ignored
    };
    // Stays in force for the whole loop, because three of the four cases fall back to it.
    ScopedEnv home("HOME", "/home/player");
    for (const Case& c : cases) {
        // Restored at the end of each round, before the next case sets its own value.
        ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(DataFolder::DefaultPath("silk"), c.expected) << c.dataHome.value_or("(unset)");
    }
}

TEST(DataFolder, RefusesNamesThatEscapeTheFolder) {
    DataFolder folder("/var/game");
    // Each name, and how the log line quotes it (control bytes and backslashes escaped).
    const std::pair<std::string, std::string> refused[] = {
        {"", ""}, {".", "."}, {"..", ".."}, {"../data.json", "../data.json"}, {"/etc/passwd", "/etc/passwd"},
        {"saves/data.json", "saves/data.json"}, {"a\\b", "a\\\\b"}, {std::string("data\0.json", 10), "data\\x00.json"}};
    // The name with a zero byte is built with its length of 10; from a plain literal it would end
    // at "data" and be an acceptable name.
    for (const auto& [name, shown] : refused) {
        LogCapture capture;
        EXPECT_EQ(folder.Resolve(name), std::nullopt) << name;
        EXPECT_TRUE(capture->Contains("DataFolder: refused file name \"" + shown +
                                      "\": expected a plain file name inside the data folder"))
            << name;
    }
    // Dots are fine inside a name or at its start; what is refused above is a name that is just
    // "." or "..".
    for (const char* name : {"data.json", ".hidden", "a..b"})
        EXPECT_EQ(folder.Resolve(name), "/var/game/" + std::string(name));

    LogCapture capture;
    EXPECT_EQ(DataFolder::DefaultPath("../elsewhere"), "");
    // A folder built without a path refuses even a good name, instead of resolving it against the
    // current directory.
    EXPECT_EQ(DataFolder().Resolve("data.json"), std::nullopt);
    EXPECT_EQ(capture->Messages(), (std::vector<std::string>{
                                       "DataFolder: app name \"../elsewhere\" is not a plain folder name",
                                       "DataFolder: no data folder is set; cannot use \"data.json\"",
                                   }));
}

TEST(DataFolder, RelativePathIsFixedWhenSet) {
    DataFolder folder("saves");
    // The relative name comes back as an absolute path under the current directory.
    EXPECT_EQ(folder.Path(), std::filesystem::current_path() / "saves");
}

TEST(DataFolder, ExistsOnlyOnceCreated) {
    testsupport::TempFolder temp;
    const DataFolder folder(temp.Path() / "nested" / "saves");
    EXPECT_FALSE(folder.Exists());
    // Two levels are missing here, so creation has to make the parent as well.
    ASSERT_TRUE(folder.Create());
    EXPECT_TRUE(folder.Exists());
    EXPECT_FALSE(DataFolder().Exists());
}

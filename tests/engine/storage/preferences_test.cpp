/*
 * Exercises a preference store through its disk file: a test writes values through one Preferences
 * object, saves, then opens a second object over the same folder and checks what that one reads.
 * Other tests plant a damaged preferences.json before opening, so that loading, the copy set aside
 * and the log message can be checked together. Writes can be made to fail at a chosen step through
 * a static switch on FileStore, which shows what a failed save leaves behind. Values set or
 * deleted live in memory until Save, so the order of Save, scope end and reopen decides what a
 * test proves.
 */
#include "engine/storage/preferences.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "engine/log/log.h"
#include "engine/storage/json.h"
#include "tests/support/temp_folder.h"

using engine::AtomicWriteStep;
using engine::DataFolder;
using engine::FileStore;
using engine::Json;
using engine::LogCapture;
using engine::Preferences;
using testsupport::TempFolder;

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    // The write failure is set on the class and not on an object, so it would outlast the test
    // that armed it and break saves in the tests that follow. Clearing it here also covers a test
    // that stops early at an ASSERT.
    void TearDown() override { FileStore::FailWritesAtForTesting(std::nullopt); }
    // Builds a new store over the test's folder at each call, so its values come from the file and
    // not from the memory of a store that is still open.
    Preferences Open() const { return Preferences(DataFolder(temp_.Path())); }

    TempFolder temp_;
};

}  // namespace

TEST_F(PreferencesTest, EveryTypeRoundTripsExactlyAcrossReopen) {
    using Limits = std::numeric_limits<float>;
    // Values that a careless text form would lose: 0.1f and one third have no exact binary form,
    // -0.0f keeps its sign in one bit, and the limits sit at the ends of the range. 16777217 is
    // 2^24 + 1, which a float cannot hold, so the literal already rounds to 16777216 before it is
    // stored.
    const float floats[] = {0.1f, 1.0f / 3.0f, -0.0f, Limits::denorm_min(), Limits::max(), Limits::min(),
                            16777217.0f, Limits::infinity(), -Limits::infinity()};
    {
        Preferences preferences = Open();
        preferences.SetInt("min", std::numeric_limits<std::int32_t>::min());
        preferences.SetInt("max", std::numeric_limits<std::int32_t>::max());
        for (std::size_t i = 0; i < std::size(floats); ++i) preferences.SetFloat("f" + std::to_string(i), floats[i]);
        // NaN is kept out of the array because it compares unequal to itself and its exact bits
        // are not part of the check; the reopened value has to pass isnan and no more.
        preferences.SetFloat("nan", Limits::quiet_NaN());
        // A newline and quotes need escaping in JSON, and the last bytes are a two-byte and a
        // three-byte UTF-8 sequence, so both escaping and encoding have to survive the round trip.
        preferences.SetString("text", "line\n\"quoted\" \xC3\xA9\xE2\x82\xAC");
        // An empty key is an ordinary key here: it is stored, and read back below, like the
        // others.
        preferences.SetString("", "empty key");
        ASSERT_TRUE(preferences.Save());
    }
    Preferences reopened = Open();
    EXPECT_EQ(reopened.GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reopened.GetInt("max"), std::numeric_limits<std::int32_t>::max());
    // Bits are compared and not values, because -0.0f == 0.0f is true and a lost sign would pass
    // unseen.
    for (std::size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(reopened.GetFloat("f" + std::to_string(i))),
                  std::bit_cast<std::uint32_t>(floats[i]))
            << floats[i];
    EXPECT_TRUE(std::isnan(reopened.GetFloat("nan")));
    EXPECT_EQ(reopened.GetString("text"), "line\n\"quoted\" \xC3\xA9\xE2\x82\xAC");
    EXPECT_EQ(reopened.GetString(""), "empty key");
    EXPECT_FALSE(reopened.HasUnsavedChanges());

    // The file is plain, readable JSON that other tools can inspect.
    std::optional<Json> file = engine::ParseJson(temp_.Read("preferences.json"));
    // Stops the test before the optional is dereferenced below, which would be undefined if the
    // text did not parse.
    ASSERT_TRUE(file);
    // On disk an entry is an object with its type under "t" and its value under "v".
    EXPECT_EQ((*file)["max"], Json({{"t", "i"}, {"v", 2147483647}}));
    EXPECT_EQ((*file)["f0"]["t"], "f");
    // JSON has no number for NaN, so the entry keeps type "f" but carries the value as the string
    // "nan".
    EXPECT_EQ((*file)["nan"], Json({{"t", "f"}, {"v", "nan"}}));
    // The complete folder listing is compared, so a temporary file left behind by the save would
    // fail this line.
    EXPECT_EQ(temp_.Names(), std::vector<std::string>{"preferences.json"});
}

TEST_F(PreferencesTest, MissingKeysAndOtherTypesReadAsTheDefault) {
    Preferences preferences = Open();
    preferences.SetInt("level", 5);
    preferences.SetFloat("volume", 0.5f);
    preferences.SetString("skin", "web");

    EXPECT_EQ(preferences.GetInt("missing"), 0);
    EXPECT_EQ(preferences.GetFloat("missing"), 0.0f);
    EXPECT_EQ(preferences.GetString("missing"), "");
    // From here the passed default differs from the value stored under the key, so a result of -1
    // or "none" shows that no conversion between types took place: 0.5f is not truncated to 0, and
    // 5 is not turned into "5".
    EXPECT_EQ(preferences.GetInt("volume", -1), -1);
    EXPECT_EQ(preferences.GetInt("skin", -1), -1);
    EXPECT_EQ(preferences.GetFloat("level", -1.0f), -1.0f);
    EXPECT_EQ(preferences.GetFloat("skin", -1.0f), -1.0f);
    EXPECT_EQ(preferences.GetString("level", "none"), "none");
    EXPECT_EQ(preferences.GetString("volume", "none"), "none");
    EXPECT_TRUE(preferences.HasKey("level"));
    EXPECT_FALSE(preferences.HasKey("missing"));

    preferences.SetString("level", "five");  // a key takes the type of its last write
    EXPECT_EQ(preferences.GetInt("level", -1), -1);
    EXPECT_EQ(preferences.GetString("level"), "five");
}

TEST_F(PreferencesTest, OnlySaveMakesChangesDurable) {
    {
        // This store goes out of scope with changes pending. The next block reads the old values,
        // which shows that destruction does not save.
        Preferences preferences = Open();
        preferences.SetInt("kept", 1);
        preferences.SetInt("deleted", 2);
        ASSERT_TRUE(preferences.Save());
        preferences.SetInt("kept", 10);
        preferences.SetInt("unsaved", 3);
        preferences.DeleteKey("deleted");
        EXPECT_EQ(preferences.GetInt("kept"), 10);  // visible at once
        EXPECT_FALSE(preferences.HasKey("deleted"));
        EXPECT_TRUE(preferences.HasUnsavedChanges());
    }
    {
        Preferences reopened = Open();
        // The three reads match the state at the Save above: "kept" is 1 and not 10, "deleted" is
        // back with 2, and "unsaved" was never written.
        EXPECT_EQ(reopened.GetInt("kept"), 1);
        EXPECT_EQ(reopened.GetInt("deleted"), 2);
        EXPECT_FALSE(reopened.HasKey("unsaved"));
        reopened.DeleteKey("deleted");
        reopened.DeleteAll();
        ASSERT_TRUE(reopened.Save());
    }
    Preferences cleared = Open();
    EXPECT_FALSE(cleared.HasKey("kept"));
    EXPECT_FALSE(cleared.HasKey("deleted"));
    // An emptied store still writes a file, holding an empty object, so a later open finds valid
    // JSON and not a missing or damaged file.
    EXPECT_EQ(temp_.Read("preferences.json"), "{}");
}

TEST_F(PreferencesTest, DamagedFileIsSetAsideAndTheStoreStartsEmpty) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // In order: an empty file, an object cut off before its last brace, valid JSON whose root is
    // an array, extreme nesting, and a text that passes kMaxFileBytes because its string value
    // alone has that length. Each one spoils the file as a whole, so no entry is rescued, not even
    // a readable "level".
    const std::string damaged[] = {
        "",
        "{\"level\": {\"t\": \"i\", \"v\": 3}",
        "[1, 2]",
        // Nested past any file of ours: must not exhaust the stack.
        "[" + deep + ", {\"level\": {\"t\": \"i\", \"v\": 3}}]",
        // Larger than the store accepts.
        "{\"level\": {\"t\": \"s\", \"v\": \"" + std::string(Preferences::kMaxFileBytes, 'x') + "\"}}",
    };
    for (const std::string& text : damaged) {
        // Failure messages show at most 40 characters, since some of these texts are 200000
        // characters or longer.
        const std::string shown = text.substr(0, 40);
        // Each text gets its own folder, so the count of one file below is not disturbed by copies
        // from earlier rounds.
        TempFolder temp;
        temp.Write("preferences.json", text);
        LogCapture capture;
        Preferences preferences(DataFolder(temp.Path()));

        EXPECT_FALSE(preferences.HasKey("level")) << shown;
        std::vector<std::string> names = temp.Names();
        ASSERT_EQ(names.size(), 1u) << shown;
        // rfind with start position 0 can match at the very beginning only, so this is a test for
        // a prefix. What follows the prefix is left open.
        EXPECT_EQ(names[0].rfind("preferences.json.corrupt-", 0), 0u) << names[0];
        EXPECT_EQ(temp.Read(names[0]), text);
        EXPECT_TRUE(capture->ContainsPrefix("Preferences: \"preferences.json\" is damaged (")) << shown;

        preferences.SetInt("level", 4);  // the fresh store saves normally
        ASSERT_TRUE(preferences.Save());
        EXPECT_EQ(Preferences(DataFolder(temp.Path())).GetInt("level"), 4);
    }
}

TEST_F(PreferencesTest, BadEntryIsDroppedAndTheOthersAreKeptWithACopyOfTheFileAside) {
    struct Bad {
        std::string entry;
        // The key that must be missing after loading; rows that spoil another key name it
        // themselves.
        std::string key = "level";
    };
    // The rows break the entry shape, the type letter or the range: 3000000000 is above the int32
    // maximum of 2147483647, 1e300 is above the largest float of about 3.4e38, and 1e400 does not
    // even fit a double. The literal with \xff is split in two because a hex escape takes in all
    // hex digits that follow, and the "e" of "el" would be one of them.
    const Bad badEntries[] = {
        {R"("level": 3)"},
        {R"("level": {"t": "i"})"},
        {R"("level": {"t": "x", "v": 3})"},
        {R"("level": {"t": "i", "v": 1.5})"},
        {R"("level": {"t": "i", "v": 3000000000})"},
        {R"("level": {"t": "i", "v": "3"})"},
        {R"("level": {"t": "f", "v": 1e300})"},
        {R"("level": {"t": "f", "v": "loud"})"},
        {R"("level": {"t": "s", "v": 7})"},
        // Refused by the JSON reader itself, yet only the entry is lost.
        {R"("level": {"t": "f", "v": 1e400})"},
        {R"("level": {"t": "i", "v": -1e400})"},
        {"\"level\": {\"t\": \"s\", \"v\": \"caf\xc3\"}"},
        {"\"lev\xff" "el\": {\"t\": \"i\", \"v\": 3}", "lev\xff" "el"},
        // Nested past any file of ours: must not exhaust the stack.
        {"\"deep\": " + std::string(100000, '[') + std::string(100000, ']'), "deep"},
    };
    for (const Bad& bad : badEntries) {
        const std::string entry = bad.entry.substr(0, 60);
        TempFolder temp;
        // The bad entry stands between two good ones, so reading "name" correctly shows that the
        // loader finds its place again after the damage and does not just stop there.
        const std::string text = std::string("{\"coins\": {\"t\": \"i\", \"v\": 120}, ") + bad.entry +
                                 ", \"name\": {\"t\": \"s\", \"v\": \"web\"}}";
        temp.Write("preferences.json", text);
        LogCapture capture;
        Preferences preferences(DataFolder(temp.Path()));

        EXPECT_FALSE(preferences.HasKey(bad.key)) << entry;
        EXPECT_EQ(preferences.GetInt("coins"), 120) << entry;
        EXPECT_EQ(preferences.GetString("name"), "web") << entry;
        EXPECT_TRUE(capture->Contains("Preferences: entry \"" + bad.key + "\" is not {\"t\": \"i\", \"f\" or \"s\", \"v\": a "
                                      "value of that type}; it was dropped"))
            << entry;
        // The file stays in place until the next save; its copy is kept aside.
        std::vector<std::string> names = temp.Names();
        ASSERT_EQ(names.size(), 2u) << entry;
        EXPECT_EQ(names[0], "preferences.json");
        EXPECT_EQ(names[1].rfind("preferences.json.corrupt-", 0), 0u) << names[1];
        EXPECT_EQ(temp.Read(names[1]), text);
        EXPECT_TRUE(capture->ContainsPrefix("Preferences: \"preferences.json\" had 1 bad entry; the original was "
                                            "kept as \"" + names[1]))
            << entry;

        ASSERT_TRUE(preferences.Save());
        EXPECT_EQ(temp.Read(names[1]), text);  // the copy outlives the replaced file
        Preferences reopened(DataFolder(temp.Path()));
        EXPECT_EQ(reopened.GetInt("coins"), 120) << entry;
        EXPECT_FALSE(reopened.HasKey(bad.key)) << entry;
    }
}

TEST_F(PreferencesTest, DamageReportNamesTheProblemAndTheSetAsideFile) {
    temp_.Write("preferences.json", "[1]");
    LogCapture capture;
    // The object is discarded at once; constructing it is enough to load the file, set it aside
    // and log.
    Open();
    std::vector<std::string> names = temp_.Names();
    ASSERT_EQ(names.size(), 1u);
    // Compares the full list of messages, so a second message about the same damage would fail as
    // well.
    EXPECT_EQ(capture->Messages(),
              std::vector<std::string>{"Preferences: \"preferences.json\" is damaged (expected an object of "
                                       "entries); set aside as \"" +
                                       names[0] + "\"; starting with empty preferences"});

    temp_.Write("preferences.json", "not json");
    capture->Clear();
    Open();
    EXPECT_TRUE(capture->ContainsPrefix(
        "Preferences: \"preferences.json\" is damaged (it is not valid JSON); set aside as \""));
    // The second damaged file must get a name of its own, or it would replace the first copy.
    EXPECT_EQ(temp_.Names().size(), 2u);  // both damaged files are kept
}

TEST_F(PreferencesTest, FailedSaveKeepsTheOldFileAndRetriesLater) {
    Preferences preferences = Open();
    preferences.SetInt("level", 1);
    ASSERT_TRUE(preferences.Save());
    preferences.SetInt("level", 2);

    FileStore::FailWritesAtForTesting(AtomicWriteStep::Rename);
    {
        LogCapture capture;
        EXPECT_FALSE(preferences.Save());
        EXPECT_TRUE(capture->ContainsPrefix("FileStore: could not write \"preferences.json\""));
    }
    FileStore::FailWritesAtForTesting(std::nullopt);
    // Open reads the disk again and finds 1, while the store in memory still holds 2 and reports
    // it as unsaved. That flag is what lets the later Save write without another Set call.
    EXPECT_EQ(Open().GetInt("level"), 1);
    EXPECT_TRUE(preferences.HasUnsavedChanges());

    ASSERT_TRUE(preferences.Save());
    EXPECT_EQ(Open().GetInt("level"), 2);
}

TEST_F(PreferencesTest, SaveWritesNothingWhenNothingChanged) {
    Preferences preferences = Open();
    preferences.SetFloat("volume", 0.5f);
    ASSERT_TRUE(preferences.Save());

    // Arming a failure turns "no write happened" into something visible: Save can return true
    // below only if it did not try to write.
    FileStore::FailWritesAtForTesting(AtomicWriteStep::Open);  // any write attempt would now fail
    preferences.SetFloat("volume", 0.5f);
    preferences.DeleteKey("missing");
    EXPECT_FALSE(preferences.HasUnsavedChanges());
    EXPECT_TRUE(preferences.Save());

    preferences.SetFloat("volume", -0.0f);
    preferences.SetFloat("volume", 0.0f);  // same number, other bits than -0: still a change to keep
    EXPECT_TRUE(preferences.HasUnsavedChanges());
    LogCapture capture;
    // The failure armed above is still in force, so a false result shows that this Save did
    // attempt a write.
    EXPECT_FALSE(preferences.Save());
}

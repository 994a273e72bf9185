/*
 * Loads a small record from a JSON file through RecordFile and checks the outcome for a good, an
 * absent, a malformed and an invalid file. Each case rewrites the same file, calls Load with a
 * validator, and compares both the returned optional and the logged errors.
 */
#include "engine/storage/record_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "tests/support/temp_folder.h"

namespace {

struct Counts {
    std::vector<int32_t> values;

    // Self is deduced, so this one member list serves both a const record and a mutable one.
    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("values", self.values);
    }
};

// Reports every negative value instead of stopping at the first, with its index in the path, such
// as "values[3]".
void NoNegatives(const Counts& counts, engine::record_json::Problems& problems) {
    for (std::size_t i = 0; i < counts.values.size(); ++i)
        if (counts.values[i] < 0) problems.Add("values[" + std::to_string(i) + "]", "must not be negative");
}

TEST(RecordFile, AFileThatCannotBeUsedGivesNoRecordAndOneErrorLine) {
    struct Case {
        std::optional<std::string> text;
        std::string error;
    };
    const std::string note = ". Using the built-in counts.";
    // An empty error marks the case that must load. The last case has seven negatives: the line
    // spells out five and counts the other 7 - 5 = 2.
    const std::vector<Case> cases = {
        {R"({"values": [1, 2]})", ""},
        {std::nullopt, "Counts file counts.json not found" + note},
        {R"({"values": [1, )", "Counts file counts.json is not valid JSON" + note},
        {R"({"values": 1, "more": 2})",
         "Counts file counts.json is invalid (values: expected an array; more: unknown member)" + note},
        {R"({"values": [-1, -2, -3, -4, -5, -6, -7]})",
         "Counts file counts.json is invalid (values[0]: must not be negative; values[1]: must not be negative; "
         "values[2]: must not be negative; values[3]: must not be negative; values[4]: must not be negative; and 2 "
         "more)" + note},
    };
    const testsupport::TempFolder folder;
    const engine::RecordFile file(folder.Path() / "counts.json", "counts.json", "Counts", note);
    for (const Case& c : cases) {
        // Clears the previous case's file, so the case without text finds none. Removing a file
        // that is not there returns false and does not throw.
        std::filesystem::remove(folder.Path() / "counts.json");
        if (c.text) folder.Write("counts.json", *c.text);
        engine::LogCapture capture;
        const std::optional<Counts> counts = file.Load<Counts>(NoNegatives);
        EXPECT_EQ(counts.has_value(), c.error.empty()) << c.error;
        EXPECT_EQ(capture->Messages(engine::LogLevel::Error),
                  c.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.error});
        if (counts) {
            EXPECT_EQ(counts->values, (std::vector<int32_t>{1, 2}));
        }
    }
}

}  // namespace

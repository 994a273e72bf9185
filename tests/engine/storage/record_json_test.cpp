/*
 * Checks that records which list their members in VisitFields convert to JSON and back.
 * WriteRecord produces a readable form or a save form, and ReadRecord fills an existing record
 * while collecting problems by path. One record holds the other through shared pointers, so
 * nesting, lists and an absent record are covered along with enumerations and numbers.
 */
#include "engine/storage/record_json.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

enum class Shape { Round, Square };

struct Part {
    Shape shape = Shape::Round;
    int64_t weight = 0;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("shape", self.shape);
        v("weight", self.weight);
    }
};

struct Crate {
    std::string label;
    float size = 0;
    engine::Vector3 at;
    engine::Color tint;
    std::vector<std::shared_ptr<Part>> parts;
    std::shared_ptr<Part> spare;

    // The order of these calls is the member order of the written JSON.
    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("label", self.label);
        v("size", self.size);
        v("at", self.at);
        v("tint", self.tint);
        v("parts", self.parts);
        v("spare", self.spare);
    }
};

}  // namespace

// The unnamed namespace is closed around this because a template can only be specialised in a
// scope that encloses its own namespace. The names are indexed by enumerator value, so Square,
// which is 1, takes the second.
template <>
struct engine::EnumNames<Shape> {
    static constexpr std::array<std::string_view, 2> names = {"Round", "Square"};
};

namespace {

using engine::Json;
namespace record_json = engine::record_json;

// Leaves spare null to cover the absent record, and uses a weight that needs more than 32 bits.
Crate Sample() {
    Crate crate;
    crate.label = "tools";
    crate.size = 0.1f;
    crate.at = {1, 2, 3};
    crate.tint = {0.5f, 0.25f, 1, 1};
    crate.parts = {std::make_shared<Part>(Part{Shape::Square, 8610000000000})};
    return crate;
}

TEST(RecordJson, WritesEnumerationsByNameAndAnAbsentRecordAsNullUnlessInTheSaveForm) {
    const Json named = record_json::WriteRecord(Sample());
    // The size must print as 0.1: the float 0.1f widened to a double would give
    // 0.10000000149011612.
    EXPECT_EQ(named.dump(),
              R"({"label":"tools","size":0.1,"at":{"x":1.0,"y":2.0,"z":3.0},"tint":{"r":0.5,"g":0.25,"b":1.0,"a":1.0},)"
              R"("parts":[{"shape":"Square","weight":8610000000000}],"spare":null})");
    const Json saved = record_json::WriteRecord(Sample(), record_json::kSaveForm);
    EXPECT_EQ(saved["parts"][0]["shape"], 1);
    // The save form has no null here: an absent record is written as one with default members,
    // where Round is 0.
    EXPECT_EQ(saved["spare"], (Json{{"shape", 0}, {"weight", 0}}));

    // Both forms read back into the same record (a null is not a record: an absent one is left out).
    Json namedWithoutSpare = named;
    namedWithoutSpare.erase("spare");
    for (const Json& json : {namedWithoutSpare, saved}) {
        Crate back;
        record_json::Problems problems;
        record_json::ReadRecord(json, "", back, problems);
        EXPECT_EQ(problems.list, std::vector<std::string>{}) << json.dump();
        // Compares through the save form, in which a null spare and a default one look the same.
        // That lets the input without "spare" match the one that has it.
        EXPECT_EQ(record_json::WriteRecord(back, record_json::kSaveForm), saved);
    }
}

TEST(RecordJson, ReadingNamesEveryProblemByItsPath) {
    const auto json = engine::ParseJson(R"({"label": 5, "at": {"x": 1, "w": 2},
        "parts": [{"shape": "Oval"}, {"shape": 2, "weight": 1.5}], "lid": true})");
    ASSERT_TRUE(json);
    // Starts from a filled record, so that a size kept at 0.1 can be told from one reset to its
    // default of 0.
    Crate crate = Sample();
    record_json::Problems problems;
    record_json::ReadRecord(*json, "crate", crate, problems);
    // Reading goes on after each problem. The list is exact, so members left out, such as the
    // first part's weight, must not appear in it. The number 2 is one past Square, the last Shape.
    EXPECT_EQ(problems.list, (std::vector<std::string>{
                                 "crate.label: expected a text",
                                 "crate.at.w: unknown member",
                                 "crate.parts[0].shape: unknown name \"Oval\"",
                                 "crate.parts[1].shape: no value 2",
                                 "crate.parts[1].weight: 1.5 is not a whole number in range",
                                 "crate.lid: unknown member",
                             }));
    EXPECT_EQ(crate.size, 0.1f);  // a member left out keeps its value
}

}  // namespace

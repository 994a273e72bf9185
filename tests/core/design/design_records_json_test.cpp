/*
 * Checks how design records are read from and written to JSON. Reading is strict: a value of the
 * wrong type, out of range or under an unknown name adds a problem that carries the path to the
 * member. The first test compares those problems and then the stored values, and the second writes
 * a record, reads it back and writes it again to show that nothing is lost.
 */
#include "engine/storage/record_json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/design/bm_data.h"
#include "core/design/game_data.h"

using namespace studio;
using namespace gameplay;

namespace {

using engine::record_json::Problems;

// Reads into the caller's object and returns the problems. The text must be well-formed JSON,
// because the parse result is dereferenced unchecked; "p" is the root that starts each reported
// path.
std::vector<std::string> ReadProblems(const std::string& text, BMUpgradeProperty& out) {
    Problems problems;
    engine::record_json::ReadRecord(*engine::ParseJson(text), "p", out, problems);
    return problems.list;
}

TEST(DesignRecordsJson, ReadsFieldsStrictly) {
    struct Case {
        std::string json;
        std::vector<std::string> problems;
    };
    // 5.0 passes as a whole number but 2.5 does not. 2147483648 is one above the int32_t maximum,
    // while the costs are int64_t and take 8610000000000. 1e39 exceeds the largest float, about
    // 3.4e38. Enums may be given by name or number.
    const std::vector<Case> cases = {
        {R"({"Title": "Stomach", "maxlvl": 5, "MarketType": "BlackMarket", "resourceTypeNeeded": 2})", {}},
        {R"({"maxlvl": 5.0, "firstLevelsCosts": [8610000000000]})", {}},
        {R"({"maxlvl": 2147483648})", {"p.maxlvl: 2147483648 is not a whole number in range"}},
        {R"({"maxlvl": 2.5})", {"p.maxlvl: 2.5 is not a whole number in range"}},
        {R"({"maxlvl": "5"})", {"p.maxlvl: expected a whole number"}},
        {R"({"MarketType": "Market"})", {"p.MarketType: unknown name \"Market\""}},
        {R"({"resourceTypeNeeded": 12})", {"p.resourceTypeNeeded: no value 12"}},
        {R"({"initialValue": 1e39})", {"p.initialValue: 1e+39 is out of range"}},
        {R"({"nonLinearCostMultiplier": 1})", {"p.nonLinearCostMultiplier: expected true or false"}},
        {R"({"maxLevel": 5})", {"p.maxLevel: unknown member"}},
        {R"({"additionalValueFormulas": [{"startLevel0": false}, {"X9": 1}]})",
         {"p.additionalValueFormulas[1].X9: unknown member"}},
        {R"({"specialLevels": {}})", {"p.specialLevels: expected an array"}},
        {R"([])", {"p: expected an object"}},
    };
    for (const Case& c : cases) {
        // A fresh object for each case keeps values from an earlier one out of the next.
        BMUpgradeProperty property;
        EXPECT_EQ(ReadProblems(c.json, property), c.problems) << c.json;
    }
    BMUpgradeProperty property;
    ReadProblems(R"({"Title": "Stomach", "maxlvl": 5.0, "MarketType": "BlackMarket", "resourceTypeNeeded": 2,
                     "firstLevelsCosts": [8610000000000], "additionalValueFormulas": [{"startLevel0": false}]})",
                 property);
    EXPECT_EQ(property.Title, "Stomach");
    EXPECT_EQ(property.maxlvl, 5);
    EXPECT_EQ(property.MarketType, MarketType::BlackMarket);
    EXPECT_EQ(property.resourceTypeNeeded, ResourceType::Teeth);
    EXPECT_EQ(property.firstLevelsCosts, std::vector<int64_t>{8610000000000});
    ASSERT_EQ(property.additionalValueFormulas.size(), 1u);
    EXPECT_FALSE(property.additionalValueFormulas[0].startLevel0);
}

TEST(DesignRecordsJson, WritesWhatItReads) {
    GameData data;
    data.respawnZone = {1.5f, -0.77f, 3};
    data.areas = {{AreasManager::AreaType::area2, true, 3}};
    auto tint = std::make_shared<SpiderTint>();
    tint->color = {0.1f, 0.2f, 0.3f, 1};
    tint->price = 5000000000;
    data.colors = {tint};
    const engine::Json json = engine::record_json::WriteRecord(data);
    // Widening the float directly would give about -0.76999998, which does not equal the double
    // -0.77.
    EXPECT_EQ(json["respawnZone"]["y"], -0.77);  // a float is written from its own shortest form
    EXPECT_EQ(json["areas"][0]["areaType"], "area2");

    GameData back;
    Problems problems;
    engine::record_json::ReadRecord(json, "", back, problems);
    EXPECT_TRUE(problems.list.empty());
    EXPECT_EQ(back.respawnZone, data.respawnZone);
    EXPECT_EQ(back.areas[0].areaType, AreasManager::AreaType::area2);
    EXPECT_EQ(back.colors[0]->color, tint->color);
    EXPECT_EQ(back.colors[0]->price, 5000000000);
    // Comparing the whole output also covers members not checked one by one above.
    EXPECT_EQ(engine::record_json::WriteRecord(back), json);
}

}  // namespace

/*
 * Checks that creature records load correctly from good and bad content. The shipped folder must
 * load without an error and give a usable record for each pair of behaviour and area; a missing,
 * unreadable or invalid file must give one exact error and leave the built-in defaults in place.
 * Both tests go through CreatureCatalog::Load and read the log through a LogCapture, which has to
 * exist before Load runs to see its messages.
 */
#include "core/creatures/creature_catalog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "tests/support/game_fixture.h"

using namespace studio;
using namespace gameplay;

using eEnnemy::EnemyBehavior;
using AreaType = AreasManager::AreaType;

namespace {

// The macro must expand to a path string at compile time; Load looks for data/creatures.json below
// this folder.
const std::filesystem::path kContent =
    std::filesystem::path(SILK_CONTENT_DIR);

TEST(CreatureCatalog, ShippedRecordsCoverEveryBehaviourInEveryAreaAndDropCurrencies) {
    engine::LogCapture capture;
    const auto catalog = CreatureCatalog::Load(kContent);
    // The streamed operand is evaluated only on failure, when there is at least one message, so
    // [0] is not read from an empty list.
    EXPECT_TRUE(capture->Messages(engine::LogLevel::Error).empty()) << capture->Messages()[0];
    EXPECT_EQ(catalog->creatures.size(), EnumCount<EnemyBehavior>() * EnumCount<AreaType>());
    bool dropsTeeth = false, dropsGems = false;
    // Casting the counters to the enums relies on their values running from 0 without gaps.
    for (std::size_t b = 0; b < EnumCount<EnemyBehavior>(); ++b) {
        for (std::size_t a = 0; a < EnumCount<AreaType>(); ++a) {
            const auto behavior = static_cast<EnemyBehavior>(b);
            const auto record = catalog->Find(behavior, static_cast<AreaType>(a));
            ASSERT_NE(record, nullptr);
            EXPECT_EQ(record->enemyBehavior, behavior);
            EXPECT_GT(record->xpGiven, 0);
            // An assertion rather than an expectation, because the next line reads the first drop.
            ASSERT_FALSE(record->resourcesToDrop.empty());
            EXPECT_EQ(record->resourcesToDrop[0].resourcesType, ResourceType::Meat);
            for (const auto& drop : record->resourcesToDrop) {
                // The flags gather over all records: one record anywhere that drops Teeth, and one
                // that drops Gems, is enough.
                dropsTeeth |= drop.resourcesType == ResourceType::Teeth;
                dropsGems |= drop.resourcesType == ResourceType::Gems;
            }
        }
    }
    EXPECT_TRUE(dropsTeeth);
    EXPECT_TRUE(dropsGems);
}

TEST(CreatureCatalog, BadFileIsReportedAndReplacedByDefaults) {
    // A good file to spoil: the defaults, written out.
    const engine::Json good = engine::record_json::WriteRecord(CreatureCatalog::Defaults());
    // Changes a copy, so the spoilings of different cases do not add up.
    const auto spoiled = [&good](const std::function<void(engine::Json&)>& spoil) {
        engine::Json json = good;
        spoil(json);
        return json.dump();
    };
    struct Case {
        const char* name;
        std::optional<std::string> text;  // none: no file
        std::string error;
    };
    const std::string prefix = "Design data file data/creatures.json ";
    const std::string fallback = ". Using the built-in defaults of CreatureCatalog.";
    // One spoiling can cause two problems, joined by "; " in one message. Moving record 1 to
    // areaFTUE repeats the pair that record 0 holds and also leaves area1 without a Passive
    // record.
    const std::vector<Case> cases = {
        {"missing", std::nullopt, prefix + "not found" + fallback},
        {"not JSON", "{\"creatures\": [", prefix + "is not valid JSON" + fallback},
        {"unknown member", spoiled([](engine::Json& j) { j["creatures"][0]["record"]["speed"] = 2; }),
         prefix + "is invalid (creatures[0].record.speed: unknown member)" + fallback},
        {"unknown behaviour", spoiled([](engine::Json& j) { j["creatures"][3]["record"]["enemyBehavior"] = "Shy"; }),
         prefix + "is invalid (creatures[3].record.enemyBehavior: unknown name \"Shy\")" + fallback},
        {"second record", spoiled([](engine::Json& j) { j["creatures"][1]["area"] = "areaFTUE"; }),
         prefix + "is invalid (creatures[1]: a second Passive record for areaFTUE; creatures: no Passive record for "
                  "area1)" + fallback},
        {"no record", spoiled([](engine::Json& j) { j["creatures"][2].erase("record"); }),
         prefix + "is invalid (creatures[2].record: missing; creatures: no Passive record for area2)" + fallback},
        {"bad values", spoiled([](engine::Json& j) {
             // One record breaks several rules at once, to show that checking goes on after the
             // first problem. The single Xp drop of amount 0 breaks two: its amount, and the need
             // for a currency other than Xp.
             engine::Json& record = j["creatures"][0]["record"];
             record["runSpeed"] = 0;
             record["cargoWeight"] = 0;
             record["attackDamage"] = -1;
             record["resourcesToDrop"] = engine::Json::parse(R"([{"resourcesType": "Xp", "amount": 0}])");
         }),
         prefix + "is invalid (creatures[0].record.runSpeed: must be above 0; creatures[0].record.cargoWeight: must be "
                  "at least 1; creatures[0].record.attackDamage: must be at least 0; "
                  "creatures[0].record.resourcesToDrop[0].amount: must be above 0; "
                  "creatures[0].record.resourcesToDrop: must drop at least one currency other than Xp)" +
             fallback},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const testsupport::TempFolder content;
        std::filesystem::create_directories(content.Path() / "data");
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Load reads it.
        if (test.text) std::ofstream(content.Path() / "data" / "creatures.json") << *test.text;
        engine::LogCapture capture;
        const auto catalog = CreatureCatalog::Load(content.Path());
        // Comparing the whole list also fails on a second error message.
        EXPECT_EQ(capture->Messages(engine::LogLevel::Error), std::vector<std::string>{test.error});
        EXPECT_EQ(engine::record_json::WriteRecord(*catalog), good);
    }
}

}  // namespace

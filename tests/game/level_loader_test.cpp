/*
 * Holds the level loader to its promises: the shipped level loads without an error and has the
 * pieces listed here, while damaged or unreadable files are refused with one error line. Parse
 * gives back no level for a bad document, whereas LoadOrFallback puts the built-in level in its
 * place, so the built-in level is run through Validate as well. The damage cases edit a parsed
 * copy of the shipped file in memory and address it by index. Reordering the surfaces, areas,
 * buildings or cards in that file can therefore break a case although the loader is unchanged.
 */
#include "game/level_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/log/log.h"
#include "engine/storage/json.h"
#include "tests/support/game_fixture.h"

using namespace studio;
using namespace gameplay;

namespace level {
namespace {

const std::filesystem::path kShippedLevel = std::filesystem::path(SILK_CONTENT_DIR) / std::string(LevelLoader::kDefaultLevelPath);

using LevelLoading = testsupport::GameFixture;

TEST_F(LevelLoading, ShippedLevelLoadsCleanlyWithEveryPieceTheGameNeeds) {
    engine::LogCapture capture;
    const std::optional<LevelData> loaded = LevelLoader::LoadFile(kShippedLevel);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_TRUE(capture->Messages(engine::LogLevel::Error).empty());
    const LevelData& level = *loaded;

    EXPECT_FALSE(level.base.dropPoints.empty());
    EXPECT_FALSE(level.base.eggs.empty());

    // Compared below as a whole set, so a missing kind and an additional kind both fail.
    std::set<SurfaceKind> surfaces;
    for (const Surface& surface : level.surfaces) surfaces.insert(surface.kind);
    // Every wall is climbable: under the roof, walls that the spider walks on hold it in its area.
    EXPECT_EQ(surfaces, (std::set<SurfaceKind>{SurfaceKind::floor, SurfaceKind::slope, SurfaceKind::climbableWall,
                                               SurfaceKind::ceiling}));

    std::set<BuildingKind> buildings;
    std::set<FarmManager::FarmType> farms;
    for (const Building& building : level.buildings) {
        buildings.insert(building.kind);
        // farmType counts for farms alone; the value another building carries must not fill a gap
        // in the set.
        if (building.kind == BuildingKind::Farm) farms.insert(building.farmType);
    }
    // A set drops repeats, so two buildings of one kind add one entry, and the size reaches the
    // enum's count when no kind is missing.
    EXPECT_EQ(buildings.size(), EnumCount<BuildingKind>());
    EXPECT_EQ(farms.size(), EnumCount<FarmManager::FarmType>());

    int gatedAreas = 0;
    int spawners = 0;
    for (const Area& area : level.areas) {
        if (!area.gates.empty()) ++gatedAreas;
        spawners += static_cast<int>(area.spawners.size());
    }
    EXPECT_GE(gatedAreas, 3);
    // A total over the level, not a check area by area: an area with two spawners makes up for one
    // with none.
    EXPECT_GE(spawners, static_cast<int>(level.areas.size()));
}

// Validate returns the problems it finds, so an empty result is a pass.
TEST_F(LevelLoading, FallbackLevelPassesItsOwnChecks) { EXPECT_TRUE(LevelLoader::Validate(LevelLoader::Fallback()).empty()); }

// Each case damages the shipped level in one place and names the problem the error line must report.
struct Damage {
    const char* what;
    // Edits the document in place. The lambdas below capture nothing, which lets them convert to
    // this plain function pointer.
    void (*apply)(engine::Json& level);
    const char* problem;
};

// Returns a reference into the document, so that an assignment through it changes the level
// itself.
engine::Json& FirstSpawner(engine::Json& level) { return level["areas"][0]["spawners"][0]; }

const Damage kDamages[] = {
    {"unknown member", [](engine::Json& l) { l["base"]["colour"] = "red"; }, "base.colour: unknown member"},
    {"wrong type", [](engine::Json& l) { l["surfaces"][0]["size"] = "big"; }, "surfaces[0].size: expected an object"},
    {"unknown kind", [](engine::Json& l) { l["surfaces"][1]["kind"] = "lava"; },
     "surfaces[1].kind: unknown name \"lava\""},
    {"missing member", [](engine::Json& l) { l["surfaces"][0].erase("center"); }, "surfaces[0].center: needs x, y and z"},
    {"half a point", [](engine::Json& l) { l["base"]["dropPoints"][0].erase("y"); },
     "base.dropPoints[0]: needs x, y and z"},
    {"flat box", [](engine::Json& l) { l["surfaces"][0]["size"]["y"] = 0; },
     "surfaces[0].size: must be positive on every axis"},
    {"name twice",
     [](engine::Json& l) { l["surfaces"][1]["name"] = l["surfaces"][0]["name"]; },
     "surfaces[1].name: \"FloorBase\" is used twice"},
    {"spawn zone outside its area", [](engine::Json& l) { FirstSpawner(l)["zone"]["maxX"] = 25; },
     "areas[0].spawners[0].zone: reaches outside the area's bounds"},
    {"area type twice", [](engine::Json& l) { l["areas"][1]["areaType"] = "areaFTUE"; },
     "areas[1].areaType: \"areaFTUE\" is used twice"},
    {"no creatures to spawn", [](engine::Json& l) { FirstSpawner(l)["totalCount"] = 0; },
     "areas[0].spawners[0].totalCount: needs a count of at least 1"},
    {"more offers than the exchanger shows",
     [](engine::Json& l) {
         // One extra copy goes over the limit because the shipped exchanger already fills its
         // rows. The exchanger has to stay at index 4.
         engine::Json& offers = l["buildings"][4]["offers"];
         offers.push_back(offers[0]);
     },
     "buildings[4].offers: holds more offers than the exchanger menu has rows"},
    {"an offer that gives nothing", [](engine::Json& l) { l["buildings"][4]["offers"][0]["_ressourceToExchange"] = 0; },
     "buildings[4].offers[0]._ressourceToExchange: must give a positive amount"},
    {"a power-up card twice", [](engine::Json& l) { l["shop"]["powerUpCards"][1]["type"] = "xp"; },
     "shop.powerUpCards[1].type: is used twice"},
    {"a power-up card without levels", [](engine::Json& l) { l["shop"]["powerUpCards"][2]["maxLevel"] = 0; },
     "shop.powerUpCards[2].maxLevel: must be 1 or more"},
};

TEST_F(LevelLoading, DamagedLevelIsRefusedWithOneErrorNamingTheProblem) {
    std::ifstream in(kShippedLevel);
    // The parentheses around the first iterator keep this from being read as a function
    // declaration.
    const std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const engine::Json good = *engine::ParseJson(shipped);
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.what);
        // A fresh copy for each case, so that damages do not add up and one error stays the right
        // count.
        engine::Json level = good;
        damage.apply(level);
        engine::LogCapture capture;
        // The name is just a label for the error line; no such file is opened.
        EXPECT_FALSE(LevelLoader::Parse(engine::DumpJsonPretty(level), "broken.json").has_value());
        const std::vector<std::string> errors = capture->Messages(engine::LogLevel::Error);
        // Stops the whole test on a mismatch, since errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u);
        // rfind from position 0 can match at the start alone, so a result of 0 means the line
        // begins with this text.
        EXPECT_EQ(errors[0].rfind("Level file broken.json is invalid (", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(damage.problem), std::string::npos) << errors[0];
        EXPECT_TRUE(errors[0].ends_with(". Using the built-in fallback level.")) << errors[0];
    }
}

TEST_F(LevelLoading, UnreadableFileFallsBackToTheBuiltInLevel) {
    const std::filesystem::path truncated = DataPath() / "truncated.json";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // loader reads it. It breaks off inside the surfaces array.
    std::ofstream(truncated) << "{\"name\": \"Default level\", \"surfaces\": [";
    const std::filesystem::path missing = DataPath() / "missing.json";
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {truncated, "Level file " + truncated.string() + " is not valid JSON. Using the built-in fallback level."},
        {missing, "Level file " + missing.string() + " not found. Using the built-in fallback level."},
    };
    for (const auto& [file, message] : cases) {
        engine::LogCapture capture;
        const LevelData level = LevelLoader::LoadOrFallback(file);
        EXPECT_EQ(level.name, "Fallback");
        // Compares the whole list: exactly one error, word for word.
        EXPECT_EQ(capture->Messages(engine::LogLevel::Error), std::vector<std::string>{message});
    }
}

}  // namespace
}  // namespace level

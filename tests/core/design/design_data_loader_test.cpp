/*
 * Checks that design data files become game records, and that a file which is missing or broken is
 * replaced by built-in defaults with one error in the log. The first test reads the shipped
 * content through the asset registry, as Register sets it up; the next two write bad files into a
 * temporary folder and call the load methods directly. Since a failed load still returns a record,
 * the tests must look at the log to tell a real load from a fallback. The last test holds the
 * defaults to the same validation rules as the files.
 */
#include "core/design/design_data_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/design/design_data_defaults.h"
#include "core/design/design_data_validator.h"
#include "core/design/record_kinds.h"
#include "engine/log/log.h"
#include "tests/support/game_fixture.h"

using namespace studio;
using namespace gameplay;

namespace {

// The folder comes from the build as a macro, so the test reads the real content wherever it is
// run from.
const std::filesystem::path kShippedContent =
    std::filesystem::path(SILK_CONTENT_DIR);

using DesignDataLoading = testsupport::GameFixture;

// Keeps the order of the properties, so comparing two results also catches titles that have
// changed places. Works on a collection of pointers to anything with a Title.
template <typename T>
std::vector<std::string> Titles(const T& properties) {
    std::vector<std::string> titles;
    for (const auto& property : properties) titles.push_back(property->Title);
    return titles;
}

TEST_F(DesignDataLoading, ShippedContentLoadsCleanlyThroughTheRegistry) {
    // Opened before the loader is registered, so that errors from registration and from the loads
    // below are both caught.
    engine::LogCapture capture;
    DesignDataLoader(kShippedContent).Register(Eng().Assets());
    engine::AssetRegistry& assets = Eng().Assets();
    using L = DesignDataLoader;

    const auto game = assets.Get<GameData>(std::string(L::kGameDataPath));
    const auto player = assets.Get<PlayerData>(std::string(L::kPlayerDataPath));
    const auto market = assets.Get<BMData>(std::string(L::kBMDataPath));
    const auto meat = assets.Get<FarmData>(std::string(L::kFarmDataPath));
    const auto smallMeat = assets.Get<FarmData>(std::string(L::kSmallMeatFarmPath));
    const auto purple = assets.Get<FarmData>(std::string(L::kPurpleFragmentFarmPath));
    const auto catcher = assets.Get<MiniBotData>(std::string(L::kMiniBotCatcherDataPath));
    const auto deliver = assets.Get<MiniBotData>(std::string(L::kMiniBotDeliverDataPath));
    const auto currencies = assets.Get<ResourcesData>(std::string(L::kResourcesDataPath));
    const auto quests = assets.Get<QuestData>(std::string(L::kQuestDataPath));
    // The assets have different types, so they are viewed as plain addresses to share one loop.
    // The assertion ends the test on a null one, before the checks below dereference it.
    for (const void* asset : {static_cast<const void*>(game.get()), static_cast<const void*>(player.get()),
                              static_cast<const void*>(market.get()), static_cast<const void*>(meat.get()),
                              static_cast<const void*>(smallMeat.get()), static_cast<const void*>(purple.get()),
                              static_cast<const void*>(catcher.get()), static_cast<const void*>(deliver.get()),
                              static_cast<const void*>(currencies.get()), static_cast<const void*>(quests.get())})
        ASSERT_NE(asset, nullptr);
    // Non-null records alone prove little, because a bad file would have given the defaults. An
    // empty error list shows that the files themselves were accepted.
    EXPECT_EQ(capture->Messages(engine::LogLevel::Error), std::vector<std::string>{});

    EXPECT_EQ(game->areas.size(), EnumCount<AreasManager::AreaType>());
    EXPECT_GE(game->levels.size(), 3u);
    // Asserted rather than expected, since the loop below indexes twelve entries. A currency's
    // position must equal its ResourceType value: entry i carries the name of enum value i.
    ASSERT_EQ(currencies->Ressources.size(), 12u);
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(currencies->Ressources[i]->name, EnumName(static_cast<ResourceType>(i)));
    EXPECT_EQ(meat->resourceToFarm, ResourceType::Meat);
    EXPECT_EQ(purple->resourceToFarm, ResourceType::purpleFragment);
    EXPECT_EQ(catcher->mrUpgradeData.type, MiniBotType::Catcher);
    EXPECT_EQ(deliver->mrUpgradeData.type, MiniBotType::Deliver);
    EXPECT_FLOAT_EQ(player->playerData.cargoCapacity->currentValue(), 4);
    EXPECT_FLOAT_EQ(player->playerData.moveSpeed->currentValue(), 10);

    // The built-in stand-ins carry the same titles, so progress keys survive a broken file.
    EXPECT_EQ(Titles(player->playerData.All()), Titles(DesignDataDefaults::Player().playerData.All()));
    EXPECT_EQ(Titles(market->bmUpgradeData.All()), Titles(DesignDataDefaults::BlackMarket().bmUpgradeData.All()));
    EXPECT_EQ(Titles(catcher->mrUpgradeData.All()),
              Titles(DesignDataDefaults::MiniBot(MiniBotType::Catcher).mrUpgradeData.All()));
    EXPECT_EQ(Titles(deliver->mrUpgradeData.All()),
              Titles(DesignDataDefaults::MiniBot(MiniBotType::Deliver).mrUpgradeData.All()));
    EXPECT_EQ(smallMeat->farmLevelData.Title,
              DesignDataDefaults::Farm(FarmType::smallMeatFarm).farmLevelData.Title);
    EXPECT_EQ(market->bmLevelData.Title, DesignDataDefaults::BlackMarket().bmLevelData.Title);

    // The default copy comes from the same file but is an asset of its own.
    const auto defaultPlayer =
        assets.Get<PlayerData>(std::string(L::kDefaultsPrefix) + std::string(L::kPlayerDataPath));
    ASSERT_NE(defaultPlayer, nullptr);
    EXPECT_NE(defaultPlayer, player);
    // The properties are held by pointer, so a shallow copy would pass the check above and still
    // let a change to the player's move speed reach the defaults.
    EXPECT_NE(defaultPlayer->playerData.moveSpeed, player->playerData.moveSpeed);
    EXPECT_EQ(defaultPlayer->playerData.moveSpeed->Title, player->playerData.moveSpeed->Title);
    // Asking again by the plain path gives the very same object: assets are kept by path, and
    // loading the default copy has not displaced the first one.
    EXPECT_EQ(assets.Get<PlayerData>(std::string(L::kPlayerDataPath)), player);
}

TEST_F(DesignDataLoading, BadFilesAreReportedAndReplacedByTheDefaults) {
    // No text means that no file is written. The error is the complete message, so a change to the
    // loader's wording has to be made here too.
    struct Case {
        std::optional<std::string> text;
        std::string error;
    };
    const std::string fallback = ". Using the built-in defaults of GameData.";
    // The cases go from one stage of loading to the next: finding the file, parsing it, matching
    // its members and checking its values. The last file breaks two value rules, and both appear
    // in one message, joined by a semicolon.
    const std::vector<Case> cases = {
        {std::nullopt, "Design data file data/game_data.json not found" + fallback},
        {"{\"levels\": [", "Design data file data/game_data.json is not valid JSON" + fallback},
        {R"({"levels": "many"})",
         "Design data file data/game_data.json is invalid (levels: expected an array)" + fallback},
        {R"({"level": []})", "Design data file data/game_data.json is invalid (level: unknown member)" + fallback},
        {R"({"levels": [], "currentLevel": 3})",
         "Design data file data/game_data.json is invalid (levels: needs at least one experience level; "
         "currentLevel: must be a level of the table)" + fallback},
    };
    const testsupport::TempFolder content;
    std::filesystem::create_directories(content.Path() / "data");
    for (const Case& c : cases) {
        // Clears what the previous case wrote, so that the case without text finds no file. On the
        // first pass there is nothing to delete, which remove accepts.
        std::filesystem::remove(content.Path() / "data" / "game_data.json");
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the loader opens the file.
        if (c.text) std::ofstream(content.Path() / "data" / "game_data.json") << *c.text;
        // A new capture for each case keeps the errors of earlier cases out of the exact
        // comparison below.
        engine::LogCapture capture;
        const auto game = DesignDataLoader(content.Path()).LoadGameData();
        EXPECT_EQ(capture->Messages(engine::LogLevel::Error), std::vector<std::string>{c.error});
        ASSERT_NE(game, nullptr);
        // The sizes match the defaults even where the file gave an empty levels array, so nothing
        // of a rejected file is kept.
        EXPECT_EQ(game->levels.size(), DesignDataDefaults::Game().levels.size());
        EXPECT_EQ(game->areas.size(), DesignDataDefaults::Game().areas.size());
    }
}

TEST_F(DesignDataLoading, AnInvalidAssetNamesItsFirstProblemsAndCountsTheRest) {
    const testsupport::TempFolder content;
    std::filesystem::create_directories(content.Path() / "data");
    // ResourceType begins with Gems, Meat, Teeth, Xp, so the four names here are swapped in pairs
    // and each is wrong for its place. With the count of 4 instead of 12 that makes five problems,
    // which the message spells out; a sixth is only counted, as "and 1 more".
    std::ofstream(content.Path() / "data" / "resources_data.json") << R"({"Ressources": [
        {"name": "Meat"}, {"name": "Gems"}, {"name": "Xp"}, {"name": "Teeth", "amount": -1}], "types": "Gems"})";
    engine::LogCapture capture;
    const auto currencies = DesignDataLoader(content.Path()).LoadResourcesData();
    EXPECT_EQ(capture->Messages(engine::LogLevel::Error),
              std::vector<std::string>{
                  "Design data file data/resources_data.json is invalid (Ressources: needs exactly 12 currencies, one "
                  "per ResourceType; Ressources[0]: name must be \"Gems\" (currencies in ResourceType order); "
                  "Ressources[1]: name must be \"Meat\" (currencies in ResourceType order); Ressources[2]: name must "
                  "be \"Teeth\" (currencies in ResourceType order); Ressources[3]: name must be \"Xp\" (currencies in "
                  "ResourceType order); and 1 more). Using the built-in defaults of ResourcesData."});
    ASSERT_EQ(currencies->Ressources.size(), 12u);
    // The last of the twelve types sits at index 11, so the fallback list is complete and in enum
    // order.
    EXPECT_EQ(currencies->GetResourceIndexFromType(ResourceType::brokenEggs), 11);
}

TEST_F(DesignDataLoading, BuiltInDefaultsMeetTheirOwnRules) {
    // The lambda is generic because the record type differs from kind to kind. Each kind starts
    // with an empty problem list, and comparing it with an empty vector prints the broken rules on
    // failure, with the resource path to tell which record they belong to.
    ForEachRecordKind([](const auto& kind) {
        engine::record_json::Problems problems;
        kind.validate(kind.makeDefault(), problems);
        EXPECT_EQ(problems.list, std::vector<std::string>{}) << kind.resourcePath;
    });
}

}  // namespace

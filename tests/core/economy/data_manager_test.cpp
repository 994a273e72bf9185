/*
 * Checks how game progress reaches data.json and comes back from it. A test builds the managers,
 * changes the live data, and saves through a pause notification or a direct save call. It then
 * reads the file or restarts the scene and builds the managers again, which loads the file.
 * Progress is split between two stores, the save file and the preferences, so several tests damage
 * or clear one and check what the other restores. Managers obtained before a restart are replaced
 * by the newly built ones before anything is checked.
 */
#include "core/economy/data_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/economy/errors_manager.h"
#include "engine/core/scene_query.h"
#include "engine/log/log.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"
#include "tests/support/economy_scene.h"

using namespace studio;
using namespace gameplay;

using engine::SceneObject;

namespace {

// The first test compares against this text byte for byte, so a change to the save format or to
// FillGoldenAssets needs a matching change here.
const std::filesystem::path kGolden =
    std::filesystem::path(SILK_SOURCE_DIR) / "tests" / "core" / "economy" / "golden" / "save_file.json";

// Binary mode keeps line endings and NUL bytes as they are on disk, which the exact comparisons
// need. A file that can't be opened gives an empty string, so the caller's comparison reports the
// problem.
std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Small assets with every kind of field set, and fixed identifiers so that the text is stable.
void FillGoldenAssets(DataManager& data) {
    // One counter runs through all upgrade sets in the order they are named: player 1 to 7, market
    // 8 to 18, catcher bot 19 to 23, deliver bot 24 to 28. Reordering the calls to name, or adding
    // an upgrade in the middle, changes the later identifiers and so the golden text.
    int guid = 0;
    auto name = [&guid](UpgradeProperty& property, MarketType market, std::string title) {
        property.MarketType = market;
        property.Title = std::move(title);
        // The fixed prefix is 24 characters and the padded number 12, so 36 plus the terminator
        // fits in 40.
        char id[40];
        std::snprintf(id, sizeof id, "00000000-0000-4000-8000-%012d", ++guid);
        property.uniqueID = id;
    };

    auto game = std::make_shared<GameData>();
    game->areas = {{AreasManager::AreaType::areaFTUE, false, 0}, {AreasManager::AreaType::area1, true, 2}};
    game->respawnZone = {1.5f, -0.77f, 3};
    game->currentXPAmount = 7;  // seeds: the file holds 0
    game->currentLevel = 2;
    game->levels = {{25}, {30}};
    game->tutorialSteps = {{0, "Move", "Drag to move.", true, false}};
    game->selectedColorIndex = 1;
    game->colors = {std::make_shared<SpiderTint>(), std::make_shared<SpiderTint>()};
    game->colors[0]->unlocked = true;
    game->colors[1]->color = {0.9f, 0.2f, 0.2f, 1};
    game->colors[1]->price = 500;

    auto player = std::make_shared<PlayerData>();
    for (const auto& property : player->playerData.All()) name(*property, MarketType::PlayerUpgrade, "Player");
    // This one upgrade gets values in its less common fields, such as custom formula, first-level
    // costs and special levels, so that their written shape is covered once.
    UpgradeProperty& speed = *player->playerData.catchingSpeed;
    speed.currentlvl = 1;
    speed.maxlvl = 340;
    speed.valueFormulaType = FormulaType::Custom;
    speed.valueFormulaTypeCustom = FormulaTypeCustom::CathingSpeed;
    speed.initialValue = 0.1f;
    speed.costMultiplier = 1.15;
    speed.nonLinearCostMultiplier = true;
    // The second cost is far beyond 32 bits, so the golden text also shows how a large number is
    // printed.
    speed.firstLevelsCosts = {10, 8610000000000};
    speed.resourceTypeNeeded = ResourceType::Meat;
    SpecialLevelRequirement requirement;
    requirement.RequirementType = RequirementType::LevelRange;
    requirement.LevelRanges = {{5, 9}};
    requirement.resourcesNeeded = {{ResourceType::purpleFragment, 2.5}};
    speed.specialLevels = {requirement};

    auto market = std::make_shared<BMData>();
    for (const auto& property : market->bmUpgradeData.All()) name(*property, MarketType::BlackMarket, "Market");
    market->bmUpgradeData.turboSpeed->marquetLvlRequiere = 2;
    market->bmUpgradeData.turboSpeed->additionalValueFormulas = {ValueFormula{}};
    // The values are matched by position, here and in the farm data below, so inserting or
    // reordering a field in these types shifts what each number means.
    market->bmLevelData = {"Black Market", 1, 5, 0, 3, 250, 2.5, "icon_market", ResourceType::Gems};
    market->maxLvl = {5, 8};

    // Each call makes a new object, so the three farms don't share upgrade levels or costs.
    auto farm = [](std::string farmName, ResourceType produced) {
        auto data = std::make_shared<FarmData>();
        data->FarmName = std::move(farmName);
        data->resourceToFarm = produced;
        data->farmUpgradeData.income = {"Income", 1, 2, "icon_income", {{{1, 2.5}}}, ResourceType::Meat};
        data->farmUpgradeData.capacity = {"Capacity", 0, 2, "icon_capacity", {{{10, 20}}}, ResourceType::Meat};
        data->farmLevelData = {"Farm", 1, 3, 0, 2, 1, 100, 1.5, "icon_farm", ResourceType::Gems};
        data->cost = {{{5, 7.5}}};
        return data;
    };

    // Captures name by reference, so the bots carry on the identifier count of the player and the
    // market.
    auto bot = [&](MiniBotType type) {
        auto data = std::make_shared<MiniBotData>();
        data->mrUpgradeData.type = type;
        for (const auto& property : data->mrUpgradeData.All()) name(*property, MarketType::BotMarket, "Bot");
        return data;
    };

    auto currencies = std::make_shared<ResourcesData>();
    // The order matters: the amounts set after the loop address Gems as index 0 and Meat as index
    // 1.
    for (const char* currency : {"Gems", "Meat"}) {
        currencies->Ressources.push_back(std::make_shared<ResourcesTypes>());
        currencies->Ressources.back()->name = currency;
        currencies->Ressources.back()->icon = std::string("icon_") + currency;
    }
    currencies->Ressources[0]->amount = 10;
    currencies->Ressources[1]->amount = 0.5;

    // Current and Default point to one object in each pair, so a change through one shows through
    // the other until either pointer is replaced.
    data.CurrentGameData = data.DefaultGameData = game;
    data.CurrentPlayerData = data.DefaultPlayerData = player;
    data.CurrentBMData = data.DefaultBMData = market;
    data.CurrentFarmData = data.DefaultFarmData = farm("Meat Farm", ResourceType::Meat);
    data.CurrentSmallMeatFarmData = data.DefaultSmallMeatFarmData = farm("Small Meat Farm", ResourceType::Meat);
    data.CurrentPurpleFragmentFarmData = data.DefaultPurpleFragmentFarmData =
        farm("Purple Farm", ResourceType::purpleFragment);
    data.CurrentMiniBotCatcherData = data.DefaultMiniBotCatcherData = bot(MiniBotType::Catcher);
    data.CurrentMiniBotDeliverData = data.DefaultMiniBotDeliverData = bot(MiniBotType::Deliver);
    data.CurrentResourcesData = data.DefaultResourcesData = currencies;
    data.CurrentQuestData = data.DefaultQuestData = std::make_shared<QuestData>();
}

class SaveFile : public economytest::EconomyScene {
protected:
    // A missing file reads as empty text, so a comparison fails with a readable difference.
    std::string SaveText() const { return Files().ReadText("data.json").value_or(""); }
    // ASSERT_TRUE returns only from this helper. The test is marked as failed but its body goes
    // on.
    void WriteSave(const std::string& text) const { ASSERT_TRUE(Files().WriteTextAtomic("data.json", text)); }
    // The names of the files the damaged save files were moved to.
    std::vector<std::string> AsideFiles() const {
        // Directory iteration has no fixed order, so callers rely on the number of names, and on
        // the first name only after checking that there is exactly one.
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(DataPath()))
            if (entry.path().filename().string().rfind("data.json.corrupt-", 0) == 0)
                names.push_back(entry.path().filename().string());
        return names;
    }
    void Pause(bool paused) {
        // The frame run after the notification gives work put off to the next frame a chance to
        // finish before the caller looks at the disk.
        Eng().NotifyPause(paused);
        Frames(1);
    }
};

TEST_F(SaveFile, IsWrittenOnPauseInItsPrettyPrintedShape) {
    // The capture must exist before the managers are built, because the message about the missing
    // file is logged during the build.
    engine::LogCapture capture;
    BuildManagers([] { FillGoldenAssets(*SceneObject::Create("Data")->AddComponent<DataManager>()); });
    EXPECT_TRUE(capture->Contains("Save Json file not found. Using default data."));
    auto* data = engine::FindObject("Data")->GetComponent<DataManager>();
    ASSERT_EQ(DataManager::Instance(), data);  // the last one to wake
    Pause(true);
    EXPECT_EQ(SaveText(), ReadWhole(kGolden));
    EXPECT_TRUE(capture->Contains("Data Saved:" + (DataPath() / "data.json").string()));
}

TEST_F(SaveFile, RoundTripsAcrossARestart) {
    Managers m = BuildManagers();
    DataManager& data = *m.data;
    data.CurrentGameData->UnlockColor(1);
    data.CurrentGameData->respawnZone = {4, -0.77f, 9};
    // Raises the farm's income level by one, which is read back from the file as level 1 after the
    // restart.
    data.CurrentFarmData->UpgradeProperty(data.CurrentFarmData->farmUpgradeData.income);
    data.CurrentBMData->bmLevelData.upgradeCost = 777;
    // The wallet starts with 10 gems, so the total becomes 1244.5, the figure expected in the
    // preferences, the log and the restored wallet.
    m.resources->AddResources(ResourceType::Gems, 1234.5);
    // The first level takes 25 experience, so 26 gives level 1 with 1 left over.
    m.levels->IncreaseXP(26);

    engine::LogCapture capture;
    Pause(true);
    // The pause flushed the preference store before writing the file.
    engine::Preferences onDisk{engine::DataFolder(DataPath())};
    // onDisk is a second store opened on the same folder, so it shows what was flushed and not
    // what the live store merely holds in memory.
    EXPECT_EQ(onDisk.GetString("resourceAmountGems"), "1244.5");
    EXPECT_EQ(onDisk.GetInt("CurrentLevel"), 1);
    // Leaving the pause saves as well, which is why two "Data Saved:" lines are expected below.
    Pause(false);
    const std::vector<std::string> lines = capture->Messages(engine::LogLevel::Info);
    // One "Data Saved:" line each; the first pause's flush also names the wallet it put on disk (the second had
    // nothing new to write).
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("Data Saved:"); }),
              2);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) {
                                return l.starts_with("Wallet saved: ") && l.find("Gems=1244.5") != std::string::npos;
                            }),
              1)
        << ::testing::PrintToString(lines);

    // The file's experience table wins over the asset's.
    std::optional<engine::Json> file = engine::ParseJson(SaveText());
    ASSERT_TRUE(file);
    // The file holds 0 although the player is at level 1. The live level is kept in the
    // preferences, and the restored level below comes from there.
    EXPECT_EQ((*file)["GameDataSerializable"]["currentLevel"], 0);
    (*file)["GameDataSerializable"]["levels"][0]["xpRequired"] = 5;
    // The requirement is now 5 where the asset has 25, so the value after loading shows which
    // source was used.
    WriteSave(engine::DumpJsonPretty(*file));

    Restart();
    m = BuildManagers();
    EXPECT_TRUE(capture->Contains("Data Loaded"));
    // The earlier data reference belongs to the managers from before the restart, so the checks go
    // through the new ones.
    const DataManager& restored = *m.data;
    EXPECT_TRUE(restored.CurrentGameData->IsColorUnlocked(1));
    EXPECT_EQ(restored.CurrentGameData->respawnZone, engine::Vector3(4, -0.77f, 9));
    EXPECT_EQ(restored.CurrentGameData->levels[0].xpRequired, 5);
    EXPECT_EQ(restored.CurrentFarmData->farmUpgradeData.income.currentlvl, 1);
    EXPECT_EQ(restored.CurrentBMData->bmLevelData.upgradeCost, 777);
    EXPECT_EQ(m.resources->AvailableAmount(ResourceType::Gems), 1244.5);
    EXPECT_EQ(m.levels->currentLevel, 1);
    EXPECT_EQ(m.levels->currentXP, 1);
    // Both managers must hold the same object, or changes made through one would be missing from
    // what the other saves.
    EXPECT_EQ(m.game->GetGameData(), restored.CurrentGameData);
}

TEST_F(SaveFile, ADamagedFileIsKeptAsideAndTheGameStartsFromTheDefaults) {
    Managers m = BuildManagers();
    m.data->CurrentGameData->respawnZone = {4, -0.77f, 9};
    m.resources->SetAmount(ResourceType::Gems, 42);
    Pause(true);
    const std::string good = SaveText();
    // Copied by value, so it stays usable after the managers it came from are gone.
    const engine::Vector3 defaultZone = m.data->DefaultGameData->respawnZone;

    // The first sample is a good save cut off after two fifths of its length. The second contains
    // a NUL byte, so its length of 9 is given explicitly; otherwise the string would end after the
    // first byte.
    for (const std::string& damaged : {good.substr(0, good.size() * 2 / 5), std::string("\x7f\x00garbage", 9)}) {
        WriteSave(damaged);
        Restart();
        engine::LogCapture capture;
        m = BuildManagers();
        const std::vector<std::string> aside = AsideFiles();
        // A fatal check, because the lines below index the first name.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(capture->Contains("Save file data.json is damaged (not a JSON object); it was kept as " +
                                      aside[0] + ". Using default data."));
        EXPECT_EQ(ReadWhole(DataPath() / aside[0]), damaged);
        // The damaged file is moved, not copied, so nothing is left under the normal name.
        EXPECT_FALSE(Files().Exists("data.json"));
        EXPECT_EQ(m.data->CurrentGameData->respawnZone, defaultZone);
        EXPECT_EQ(m.resources->AvailableAmount(ResourceType::Gems), 42);  // the preference keys are kept
        // Removing the kept file lets the next sample expect exactly one again.
        std::filesystem::remove(DataPath() / aside[0]);
    }
}

// Breaks one record by giving a field the wrong type and removes another. Recovery works per
// record, so the market data from the same file must still load.
TEST_F(SaveFile, AnUnreadableRecordTakesItsDefaultsAndTheOtherRecordsAreRestored) {
    Managers m = BuildManagers();
    m.data->CurrentGameData->respawnZone = {4, -0.77f, 9};
    m.data->CurrentBMData->bmLevelData.upgradeCost = 777;
    Pause(true);
    std::optional<engine::Json> file = engine::ParseJson(SaveText());
    ASSERT_TRUE(file);
    (*file)["GameDataSerializable"]["levels"] = "many";
    file->erase("PlayerUpgradeDataSerializable");
    WriteSave(engine::DumpJsonPretty(*file));

    Restart();
    engine::LogCapture capture;
    m = BuildManagers();
    EXPECT_TRUE(capture->Contains("Save file data.json holds an invalid GameDataSerializable "
                                  "(GameDataSerializable.levels: expected an array). Using its default data."));
    EXPECT_TRUE(capture->Contains("Save file data.json has no PlayerUpgradeDataSerializable. Using its default data."));
    EXPECT_EQ(m.data->CurrentGameData->respawnZone, m.data->DefaultGameData->respawnZone);
    EXPECT_EQ(m.data->CurrentBMData->bmLevelData.upgradeCost, 777);
    // A file that parses but holds an unusable record is kept aside too.
    EXPECT_EQ(AsideFiles().size(), 1u);
}

// The failure switch is static and so outlives the object that set it. Clearing it in the
// destructor keeps later writes working even when a check leaves the scope early.
struct WriteFailure {
    explicit WriteFailure(engine::AtomicWriteStep step) { engine::FileStore::FailWritesAtForTesting(step); }
    ~WriteFailure() { engine::FileStore::FailWritesAtForTesting(std::nullopt); }
};

TEST_F(SaveFile, AFailedWriteKeepsThePreviousFile) {
    Managers m = BuildManagers();
    ASSERT_TRUE(m.data->SaveAllDataToJson());
    const std::string previous = SaveText();
    // The live data must differ from the saved file; otherwise an accidental successful write
    // would leave the same text and go unnoticed.
    m.data->CurrentGameData->respawnZone = {4, -0.77f, 9};
    using Step = engine::AtomicWriteStep;
    // Each stage of the atomic write fails in turn. The inner scope ends before the checks, so the
    // switch is already cleared when they run.
    for (Step step : {Step::Open, Step::Write, Step::Sync, Step::Rename}) {
        engine::LogCapture capture;
        {
            WriteFailure failure(step);
            EXPECT_FALSE(m.data->SaveAllDataToJson());
        }
        EXPECT_TRUE(capture->Contains("Data not saved: data.json could not be written; the previous file is kept."));
        EXPECT_EQ(SaveText(), previous);
        EXPECT_TRUE(m.data->LastSaveFailed());
    }
    // With the failure gone, the same call succeeds, resets the failure flag and writes the
    // changed zone.
    EXPECT_TRUE(m.data->SaveAllDataToJson());
    EXPECT_FALSE(m.data->LastSaveFailed());
    EXPECT_NE(SaveText(), previous);
}

// A kill right after a save loses nothing: the live amounts in the preferences are flushed with the file.
TEST_F(SaveFile, EverySaveFlushesThePreferences) {
    Managers m = BuildManagers();
    m.resources->SetAmount(ResourceType::Gems, 77);
    Prefs().SetInt("Level", 6);
    ASSERT_TRUE(m.data->SaveAllDataToJson());
    EXPECT_FALSE(Prefs().HasUnsavedChanges());
    // Reads through a fresh store on the same folder, so the value must have reached the disk.
    EXPECT_EQ(engine::Preferences(engine::DataFolder(DataPath())).GetInt("Level"), 6);
}

TEST_F(SaveFile, TheErrorsManagerRestoresALostPreferenceStoreFromTheFile) {
    // Earlier progress: one level key, one level under the older key only, an unlocked area.
    Prefs().SetInt("UpgradeProperty_PlayerUpgrade_Catching Speed_CurrentLevel", 5);
    // The older key has no market in its name. The build must carry its value of 4 over to the
    // current key, checked below.
    Prefs().SetInt("UpgradePropertyCurrentLevelCargo Capacity", 4);
    Prefs().SetInt("area1isUnlocked", 1);
    const auto withReconciliation = [] { SceneObject::Create("ErrorsManager")->AddComponent<ErrorsManager>(); };
    Managers m = BuildManagers(withReconciliation);
    const PlayerUpgradeData& upgrades = m.data->CurrentPlayerData->playerData;
    EXPECT_EQ(upgrades.catchingSpeed->currentlvl, 5);
    EXPECT_EQ(upgrades.cargoCapacity->currentlvl, 4);
    EXPECT_EQ(Prefs().GetInt("UpgradeProperty_PlayerUpgrade_Cargo Capacity_CurrentLevel"), 4);
    // Puts the reconciled levels and the unlocked area into the file before the preferences are
    // wiped.
    Pause(true);

    // Only the save file survives this, so whatever the second build restores must come from it.
    Prefs().DeleteAll();
    Restart();
    m = BuildManagers(withReconciliation);
    EXPECT_EQ(m.data->CurrentPlayerData->playerData.catchingSpeed->CurrentLevel(), 5);
    EXPECT_EQ(m.data->CurrentPlayerData->playerData.cargoCapacity->CurrentLevel(), 4);
    EXPECT_FALSE(m.areas->IsAreaLocked(AreasManager::AreaType::area1));
}

}  // namespace

namespace {

class UpgradeKeys : public economytest::EconomyScene {};

TEST_F(UpgradeKeys, EveryUpgradesLevelKeysStandInThePreferencesAfterTheLoad) {
    BuildManagers();
    const DataManager* data = DataManager::Instance();
    int properties = 0;
    // Generic, so it accepts whatever container each upgrade set returns.
    auto expectKeys = [&](const auto& all) {
        for (const auto& property : all) {
            ++properties;
            EXPECT_TRUE(Prefs().HasKey(property->CurrentLevelKey())) << property->CurrentLevelKey();
            EXPECT_TRUE(Prefs().HasKey(property->MaxLevelKey())) << property->MaxLevelKey();
        }
    };
    expectKeys(data->CurrentPlayerData->playerData.All());
    expectKeys(data->CurrentBMData->bmUpgradeData.All());
    expectKeys(data->CurrentMiniBotCatcherData->mrUpgradeData.All());
    expectKeys(data->CurrentMiniBotDeliverData->mrUpgradeData.All());
    // Guards against a set that comes back empty, which would pass the key checks without testing
    // anything. A new upgrade changes this total of 28.
    EXPECT_EQ(properties, 7 + 11 + 5 + 5);
}

}  // namespace

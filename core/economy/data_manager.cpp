#include "core/economy/data_manager.h"

#include <optional>

#include "core/design/design_assets.h"
#include "core/design/design_data_defaults.h"
#include "core/design/design_data_loader.h"
#include "core/flow/game_manager.h"
#include "engine/core/scene_query.h"
#include "engine/log/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"
#include "engine/storage/record_file.h"
#include "engine/storage/record_json.h"

namespace gameplay {

namespace {

engine::FileStore SaveFolder() { return engine::FileStore(engine::DataFolder::Current()); }

template <typename T>
void Restore(T& current, const T& defaults) {
    current.Deserialize(defaults.Serialize());
}

// What the game cannot play with even when it reads: the level code needs one experience level at least.
void Check(const GameDataSerializable& record, const std::string& path, engine::record_json::Problems& problems) {
    if (record.levels.empty()) problems.Add(path + ".levels", "needs at least one experience level");
}
template <typename Record>
void Check(const Record&, const std::string&, engine::record_json::Problems&) {}

template <typename Asset, typename MakeDefault>
void ResolveCurrent(std::shared_ptr<Asset>& field, std::string_view path, MakeDefault makeDefault) {
    if (!field) field = DesignAssets::Resolve<Asset>(DataManager::kTypeName, path, makeDefault);
}

template <typename Asset, typename MakeDefault>
void ResolveDefault(std::shared_ptr<Asset>& field, std::string_view path, MakeDefault makeDefault) {
    if (!field)
        field = DesignAssets::Resolve<Asset>(DataManager::kTypeName,
                                             std::string(DesignDataLoader::kDefaultsPrefix) + std::string(path),
                                             makeDefault);
}

}  // namespace

void DataManager::Init() {
    ResolveAssets();
    LoadData();
    SeedUpgradeLevelKeys();
}

void DataManager::SeedUpgradeLevelKeys() const {
    // Reading a live level writes its design value when the key is missing, so after the load every upgrade's
    // level keys stand in the preference store, not only those of the upgrades played with so far.
    auto seed = [](const auto& properties) {
        for (const auto& property : properties)
            if (property) {
                property->CurrentLevel();
                property->MaxLevel();
            }
    };
    if (CurrentPlayerData) seed(CurrentPlayerData->playerData.All());
    if (CurrentBMData) seed(CurrentBMData->bmUpgradeData.All());
    if (CurrentMiniBotCatcherData) seed(CurrentMiniBotCatcherData->mrUpgradeData.All());
    if (CurrentMiniBotDeliverData) seed(CurrentMiniBotDeliverData->mrUpgradeData.All());
}

bool DataManager::AssetsResolved() const {
    const auto allSet = [](const auto&... assets) { return (static_cast<bool>(assets) && ...); };
    return allSet(CurrentGameData, DefaultGameData, CurrentMiniBotCatcherData, DefaultMiniBotCatcherData,
                  CurrentMiniBotDeliverData, DefaultMiniBotDeliverData, CurrentFarmData, DefaultFarmData,
                  CurrentSmallMeatFarmData, DefaultSmallMeatFarmData, CurrentPurpleFragmentFarmData,
                  DefaultPurpleFragmentFarmData, CurrentBMData, DefaultBMData, CurrentPlayerData, DefaultPlayerData,
                  CurrentResourcesData, DefaultResourcesData, CurrentQuestData, DefaultQuestData);
}

void DataManager::ResolveAssets() {
    if (AssetsResolved()) return;
    using FarmType = FarmManager::FarmType;
    if (GameManager* game = engine::FindObjectOfType<GameManager>()) {
        if (!CurrentGameData) CurrentGameData = game->GetGameData();
        if (!CurrentMiniBotCatcherData) CurrentMiniBotCatcherData = game->GetMiniBotCatcherData();
        if (!CurrentMiniBotDeliverData) CurrentMiniBotDeliverData = game->GetMiniBotDeliverData();
        if (!CurrentFarmData) CurrentFarmData = game->GetFarmData(FarmType::farmMeat);
        if (!CurrentSmallMeatFarmData) CurrentSmallMeatFarmData = game->GetFarmData(FarmType::smallMeatFarm);
        if (!CurrentPurpleFragmentFarmData)
            CurrentPurpleFragmentFarmData = game->GetFarmData(FarmType::purpleFragmentFarm);
        if (!CurrentBMData) CurrentBMData = game->GetBMData();
        if (!CurrentPlayerData) CurrentPlayerData = game->GetPlayerData();
    }
    const auto catcher = [] { return DesignDataDefaults::MiniBot(MiniBotType::Catcher); };
    const auto deliver = [] { return DesignDataDefaults::MiniBot(MiniBotType::Deliver); };
    const auto farm = [] { return DesignDataDefaults::Farm(FarmType::farmMeat); };
    const auto smallMeat = [] { return DesignDataDefaults::Farm(FarmType::smallMeatFarm); };
    const auto purple = [] { return DesignDataDefaults::Farm(FarmType::purpleFragmentFarm); };

    ResolveCurrent(CurrentGameData, DesignDataLoader::kGameDataPath, DesignDataDefaults::Game);
    ResolveCurrent(CurrentMiniBotCatcherData, DesignDataLoader::kMiniBotCatcherDataPath, catcher);
    ResolveCurrent(CurrentMiniBotDeliverData, DesignDataLoader::kMiniBotDeliverDataPath, deliver);
    ResolveCurrent(CurrentFarmData, DesignDataLoader::kFarmDataPath, farm);
    ResolveCurrent(CurrentSmallMeatFarmData, DesignDataLoader::kSmallMeatFarmPath, smallMeat);
    ResolveCurrent(CurrentPurpleFragmentFarmData, DesignDataLoader::kPurpleFragmentFarmPath, purple);
    ResolveCurrent(CurrentBMData, DesignDataLoader::kBMDataPath, DesignDataDefaults::BlackMarket);
    ResolveCurrent(CurrentPlayerData, DesignDataLoader::kPlayerDataPath, DesignDataDefaults::Player);
    ResolveCurrent(CurrentResourcesData, DesignDataLoader::kResourcesDataPath, DesignDataDefaults::Resources);
    ResolveCurrent(CurrentQuestData, DesignDataLoader::kQuestDataPath, DesignDataDefaults::Quests);

    ResolveDefault(DefaultGameData, DesignDataLoader::kGameDataPath, DesignDataDefaults::Game);
    ResolveDefault(DefaultMiniBotCatcherData, DesignDataLoader::kMiniBotCatcherDataPath, catcher);
    ResolveDefault(DefaultMiniBotDeliverData, DesignDataLoader::kMiniBotDeliverDataPath, deliver);
    ResolveDefault(DefaultFarmData, DesignDataLoader::kFarmDataPath, farm);
    ResolveDefault(DefaultSmallMeatFarmData, DesignDataLoader::kSmallMeatFarmPath, smallMeat);
    ResolveDefault(DefaultPurpleFragmentFarmData, DesignDataLoader::kPurpleFragmentFarmPath, purple);
    ResolveDefault(DefaultBMData, DesignDataLoader::kBMDataPath, DesignDataDefaults::BlackMarket);
    ResolveDefault(DefaultPlayerData, DesignDataLoader::kPlayerDataPath, DesignDataDefaults::Player);
    ResolveDefault(DefaultResourcesData, DesignDataLoader::kResourcesDataPath, DesignDataDefaults::Resources);
    ResolveDefault(DefaultQuestData, DesignDataLoader::kQuestDataPath, DesignDataDefaults::Quests);
}

std::string DataManager::GetSaveFilePath() const {
    const std::optional<std::filesystem::path> path = engine::DataFolder::Current().Resolve(saveFileName);
    return path ? path->string() : std::string{};
}

void DataManager::LoadData() {
    ResolveAssets();
    const engine::FileStore store = SaveFolder();
    const std::string file(saveFileName);
    if (!store.Exists(saveFileName)) {
        engine::Log::Warning("Save Json file not found. Using default data.");
        LoadDefaultData();
        return;
    }
    const std::optional<std::string> text = store.ReadText(saveFileName);
    if (!text) {
        engine::Log::Error("Save file " + file + " could not be read. Using default data.");
        LoadDefaultData();
        return;
    }
    const std::optional<engine::Json> json = engine::ParseJson(*text);
    if (!json || !json->is_object()) {
        const std::optional<std::string> aside = store.SetAside(saveFileName);
        engine::Log::Error("Save file " + file + " is damaged (not a JSON object)" +
                           (aside ? "; it was kept as " + *aside : std::string{}) + ". Using default data.");
        LoadDefaultData();
        return;
    }

    bool damaged = false;
    auto restore = [&](std::string_view name, auto& record, auto& current, const auto& defaults) {
        using Record = std::remove_reference_t<decltype(record)>;
        const auto member = json->find(std::string(name));
        if (member == json->end()) {
            engine::Log::Warning("Save file " + file + " has no " + std::string(name) + ". Using its default data.");
            Restore(current, defaults);
            return;
        }
        engine::record_json::Problems problems;
        auto check = [name](const Record& read, engine::record_json::Problems& found) {
            Check(read, std::string(name), found);
        };
        Record read = engine::RecordFile::ReadChecked<Record>(*member, std::string(name), check, problems);
        if (!problems.list.empty()) {
            engine::Log::Error("Save file " + file + " holds an invalid " + std::string(name) + " (" +
                               engine::RecordFile::Summary(problems.list) + "). Using its default data.");
            damaged = true;
            Restore(current, defaults);
            return;
        }
        record = std::move(read);
        current.Deserialize(record);
    };
    restore("GameDataSerializable", allData.GameDataSerializable, *CurrentGameData, *DefaultGameData);
    restore("MiniBotCatcherDataSerializable", allData.MiniBotCatcherDataSerializable, *CurrentMiniBotCatcherData,
            *DefaultMiniBotCatcherData);
    restore("MiniBotDeliverDataSerializable", allData.MiniBotDeliverDataSerializable, *CurrentMiniBotDeliverData,
            *DefaultMiniBotDeliverData);
    restore("FarmDataSerializable", allData.FarmDataSerializable, *CurrentFarmData, *DefaultFarmData);
    restore("SmallMeatFarmDataSerializable", allData.SmallMeatFarmDataSerializable, *CurrentSmallMeatFarmData,
            *DefaultSmallMeatFarmData);
    restore("PurpleFragmentFarmDataSerializable", allData.PurpleFragmentFarmDataSerializable,
            *CurrentPurpleFragmentFarmData, *DefaultPurpleFragmentFarmData);
    restore("BMDataSerializable", allData.BMDataSerializable, *CurrentBMData, *DefaultBMData);
    restore("PlayerUpgradeDataSerializable", allData.PlayerUpgradeDataSerializable, *CurrentPlayerData,
            *DefaultPlayerData);
    restore("ResourcesDataSerializable", allData.ResourcesDataSerializable, *CurrentResourcesData,
            *DefaultResourcesData);
    restore("QuestDataSerializable", allData.QuestDataSerializable, *CurrentQuestData, *DefaultQuestData);

    if (damaged) {
        if (const std::optional<std::string> aside = store.SetAside(saveFileName))
            engine::Log::Error("Save file " + file + " was kept as " + *aside + ".");
    }
    engine::Log::Info("Data Loaded");
}

void DataManager::LoadDefaultData() {
    ResolveAssets();
    Restore(*CurrentGameData, *DefaultGameData);
    Restore(*CurrentMiniBotCatcherData, *DefaultMiniBotCatcherData);
    Restore(*CurrentMiniBotDeliverData, *DefaultMiniBotDeliverData);
    Restore(*CurrentFarmData, *DefaultFarmData);
    Restore(*CurrentSmallMeatFarmData, *DefaultSmallMeatFarmData);
    Restore(*CurrentPurpleFragmentFarmData, *DefaultPurpleFragmentFarmData);
    Restore(*CurrentBMData, *DefaultBMData);
    Restore(*CurrentPlayerData, *DefaultPlayerData);
    Restore(*CurrentResourcesData, *DefaultResourcesData);
    Restore(*CurrentQuestData, *DefaultQuestData);
}

void DataManager::FillRecords() {
    allData.GameDataSerializable = CurrentGameData->Serialize();
    allData.MiniBotCatcherDataSerializable = CurrentMiniBotCatcherData->Serialize();
    allData.MiniBotDeliverDataSerializable = CurrentMiniBotDeliverData->Serialize();
    allData.FarmDataSerializable = CurrentFarmData->Serialize();
    allData.SmallMeatFarmDataSerializable = CurrentSmallMeatFarmData->Serialize();
    allData.PurpleFragmentFarmDataSerializable = CurrentPurpleFragmentFarmData->Serialize();
    allData.BMDataSerializable = CurrentBMData->Serialize();
    allData.PlayerUpgradeDataSerializable = CurrentPlayerData->Serialize();
    allData.ResourcesDataSerializable = CurrentResourcesData->Serialize();
    allData.QuestDataSerializable = CurrentQuestData->Serialize();
}

std::string DataManager::SaveFileText() {
    ResolveAssets();
    FillRecords();
    return engine::DumpJsonPretty(engine::record_json::WriteRecord(allData, engine::record_json::kSaveForm));
}

bool DataManager::SaveAllDataToJson() {
    const std::string text = SaveFileText();
    if (!SaveFolder().WriteTextAtomic(saveFileName, text)) {
        engine::Log::Error("Data not saved: " + std::string(saveFileName) +
                           " could not be written; the previous file is kept.");
        return false;
    }
    engine::Log::Info("Data Saved:" + GetSaveFilePath());
    return true;
}

void DataManager::FlushAndSave() {
    engine::Preferences::Current().Save();
    SaveAllDataToJson();
}

void DataManager::OnApplicationPause(bool) { FlushAndSave(); }

void DataManager::OnApplicationQuit() { FlushAndSave(); }

void DataManager::ResetData() {
    engine::Preferences::Current().DeleteAll();
    LoadDefaultData();
    const engine::FileStore store = SaveFolder();
    if (store.Exists(saveFileName) && store.Remove(saveFileName)) engine::Log::Info("Json Data file deleted.");
    engine::Log::Info("Data Reset Succes");
}

}  // namespace gameplay

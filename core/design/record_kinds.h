#pragma once
// Every kind of design data record the game keeps, described once: the member of the save file that records
// it, its design data file, its built-in default and its rules, where the data manager holds the current asset
// and its pristine default copy, and the game manager's asset of the kind where it has one. The design data
// loader loads and registers the assets through this table; the data manager resolves, restores, saves and
// loads them through it, in its order, which is the order of the save file's members.
//
// A new kind: its asset and record types, defaults and rules, its members in DataManager and DataContainer,
// and one entry here.
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "core/design/design_data_defaults.h"
#include "core/design/design_data_loader.h"
#include "core/design/design_data_validator.h"
#include "core/economy/data_container.h"
#include "core/economy/data_manager.h"
#include "core/flow/game_manager.h"
#include "engine/storage/record_json.h"

namespace gameplay {

template <typename Asset, typename Record>
struct RecordKind {
    using AssetType = Asset;
    using RecordType = Record;
    using Problems = engine::record_json::Problems;

    std::string_view saveKey;
    // The design data file under the content root, without ".json"; "defaults/" + it names the default copy.
    std::string_view resourcePath;
    Asset (*makeDefault)();
    void (*validate)(const Asset&, Problems&);
    std::shared_ptr<Asset> DataManager::*current;
    std::shared_ptr<Asset> DataManager::*defaults;
    Record DataContainer::*saved;
    // What the game cannot play with even when a saved record reads; none when any readable record will do.
    void (*checkSaved)(const Record&, const std::string& path, Problems&) = nullptr;
    // The game manager's asset of the kind; none when the game manager holds none.
    std::shared_ptr<Asset> (*fromGameManager)(GameManager&) = nullptr;
};

inline constexpr auto kRecordKinds = std::make_tuple(
    RecordKind<GameData, GameDataSerializable>{
        .saveKey = "GameDataSerializable",
        .resourcePath = DesignDataLoader::kGameDataPath,
        .makeDefault = DesignDataDefaults::Game,
        .validate = DesignDataValidator::Validate,
        .current = &DataManager::CurrentGameData,
        .defaults = &DataManager::DefaultGameData,
        .saved = &DataContainer::GameDataSerializable,
        // The level code needs one experience level at least.
        .checkSaved =
            [](const GameDataSerializable& record, const std::string& path, engine::record_json::Problems& problems) {
                if (record.levels.empty()) problems.Add(path + ".levels", "needs at least one experience level");
            },
        .fromGameManager = [](GameManager& game) { return game.GetGameData(); }},
    RecordKind<MiniBotData, MiniBotDataSerializable>{
        .saveKey = "MiniBotCatcherDataSerializable",
        .resourcePath = DesignDataLoader::kMiniBotCatcherDataPath,
        .makeDefault = [] { return DesignDataDefaults::MiniBot(MiniBotType::Catcher); },
        .validate =
            [](const MiniBotData& data, engine::record_json::Problems& problems) {
                DesignDataValidator::Validate(data, MiniBotType::Catcher, problems);
            },
        .current = &DataManager::CurrentMiniBotCatcherData,
        .defaults = &DataManager::DefaultMiniBotCatcherData,
        .saved = &DataContainer::MiniBotCatcherDataSerializable,
        .fromGameManager = [](GameManager& game) { return game.GetMiniBotCatcherData(); }},
    RecordKind<MiniBotData, MiniBotDataSerializable>{
        .saveKey = "MiniBotDeliverDataSerializable",
        .resourcePath = DesignDataLoader::kMiniBotDeliverDataPath,
        .makeDefault = [] { return DesignDataDefaults::MiniBot(MiniBotType::Deliver); },
        .validate =
            [](const MiniBotData& data, engine::record_json::Problems& problems) {
                DesignDataValidator::Validate(data, MiniBotType::Deliver, problems);
            },
        .current = &DataManager::CurrentMiniBotDeliverData,
        .defaults = &DataManager::DefaultMiniBotDeliverData,
        .saved = &DataContainer::MiniBotDeliverDataSerializable,
        .fromGameManager = [](GameManager& game) { return game.GetMiniBotDeliverData(); }},
    RecordKind<FarmData, FarmDataSerializable>{
        .saveKey = "FarmDataSerializable",
        .resourcePath = DesignDataLoader::kFarmDataPath,
        .makeDefault = [] { return DesignDataDefaults::Farm(FarmType::farmMeat); },
        .validate = DesignDataValidator::Validate,
        .current = &DataManager::CurrentFarmData,
        .defaults = &DataManager::DefaultFarmData,
        .saved = &DataContainer::FarmDataSerializable,
        .fromGameManager = [](GameManager& game) { return game.GetFarmData(FarmType::farmMeat); }},
    RecordKind<FarmData, FarmDataSerializable>{
        .saveKey = "SmallMeatFarmDataSerializable",
        .resourcePath = DesignDataLoader::kSmallMeatFarmPath,
        .makeDefault = [] { return DesignDataDefaults::Farm(FarmType::smallMeatFarm); },
        .validate = DesignDataValidator::Validate,
        .current = &DataManager::CurrentSmallMeatFarmData,
        .defaults = &DataManager::DefaultSmallMeatFarmData,
        .saved = &DataContainer::SmallMeatFarmDataSerializable,
        .fromGameManager = [](GameManager& game) { return game.GetFarmData(FarmType::smallMeatFarm); }},
    RecordKind<FarmData, FarmDataSerializable>{
        .saveKey = "PurpleFragmentFarmDataSerializable",
        .resourcePath = DesignDataLoader::kPurpleFragmentFarmPath,
        .makeDefault = [] { return DesignDataDefaults::Farm(FarmType::purpleFragmentFarm); },
        .validate = DesignDataValidator::Validate,
        .current = &DataManager::CurrentPurpleFragmentFarmData,
        .defaults = &DataManager::DefaultPurpleFragmentFarmData,
        .saved = &DataContainer::PurpleFragmentFarmDataSerializable,
        .fromGameManager =
            [](GameManager& game) { return game.GetFarmData(FarmType::purpleFragmentFarm); }},
    RecordKind<BMData, BMDataSerializable>{
        .saveKey = "BMDataSerializable",
        .resourcePath = DesignDataLoader::kBMDataPath,
        .makeDefault = DesignDataDefaults::BlackMarket,
        .validate = DesignDataValidator::Validate,
        .current = &DataManager::CurrentBMData,
        .defaults = &DataManager::DefaultBMData,
        .saved = &DataContainer::BMDataSerializable,
        .fromGameManager = [](GameManager& game) { return game.GetBMData(); }},
    RecordKind<PlayerData, PlayerUpgradeDataSerializable>{
        .saveKey = "PlayerUpgradeDataSerializable",
        .resourcePath = DesignDataLoader::kPlayerDataPath,
        .makeDefault = DesignDataDefaults::Player,
        .validate = DesignDataValidator::Validate,
        .current = &DataManager::CurrentPlayerData,
        .defaults = &DataManager::DefaultPlayerData,
        .saved = &DataContainer::PlayerUpgradeDataSerializable,
        .fromGameManager = [](GameManager& game) { return game.GetPlayerData(); }},
    RecordKind<ResourcesData, ResourcesDataSerializable>{
        .saveKey = "ResourcesDataSerializable",
        .resourcePath = DesignDataLoader::kResourcesDataPath,
        .makeDefault = DesignDataDefaults::Resources,
        .validate = DesignDataValidator::Validate,
        .current = &DataManager::CurrentResourcesData,
        .defaults = &DataManager::DefaultResourcesData,
        .saved = &DataContainer::ResourcesDataSerializable},
    RecordKind<QuestData, QuestDataSerializable>{
        .saveKey = "QuestDataSerializable",
        .resourcePath = DesignDataLoader::kQuestDataPath,
        .makeDefault = DesignDataDefaults::Quests,
        .validate = DesignDataValidator::Validate,
        .current = &DataManager::CurrentQuestData,
        .defaults = &DataManager::DefaultQuestData,
        .saved = &DataContainer::QuestDataSerializable});

// Calls `visit` with every record kind, in the table's order.
template <typename Visit>
void ForEachRecordKind(Visit&& visit) {
    std::apply([&](const auto&... kind) { (visit(kind), ...); }, kRecordKinds);
}

}  // namespace gameplay

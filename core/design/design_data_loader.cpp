#include "core/design/design_data_loader.h"

#include <optional>

#include "core/design/design_data_defaults.h"
#include "core/design/design_data_validator.h"
#include "engine/storage/record_file.h"

namespace gameplay {

namespace {

template <typename T>
void RegisterBoth(engine::AssetRegistry& registry, std::string_view path, std::function<std::shared_ptr<T>()> load) {
    registry.AddLoader<T>(std::string(path), load);
    registry.AddLoader<T>(std::string(DesignDataLoader::kDefaultsPrefix) + std::string(path), load);
}

}  // namespace

template <typename T, typename Check>
std::shared_ptr<T> DesignDataLoader::Load(std::string_view resourcePath, T defaults, Check check) const {
    const std::string file = std::string(resourcePath) + ".json";
    const engine::RecordFile recordFile(contentRoot_ / file, file, "Design data",
                                        ". Using the built-in defaults of " + std::string(T::kTypeName) + ".");
    std::optional<T> asset = recordFile.Load<T>(check);
    return std::make_shared<T>(asset ? std::move(*asset) : std::move(defaults));
}

std::string_view DesignDataLoader::FarmPath(FarmManager::FarmType type) {
    switch (type) {
        case FarmManager::FarmType::smallMeatFarm: return kSmallMeatFarmPath;
        case FarmManager::FarmType::purpleFragmentFarm: return kPurpleFragmentFarmPath;
        default: return kFarmDataPath;
    }
}

std::string_view DesignDataLoader::MiniBotPath(MiniBotType type) {
    return type == MiniBotType::Deliver ? kMiniBotDeliverDataPath : kMiniBotCatcherDataPath;
}

namespace {

template <typename T>
auto Validated() {
    return [](const T& asset, engine::record_json::Problems& problems) { DesignDataValidator::Validate(asset, problems); };
}

}  // namespace

std::shared_ptr<GameData> DesignDataLoader::LoadGameData() const {
    return Load(kGameDataPath, DesignDataDefaults::Game(), Validated<GameData>());
}

std::shared_ptr<PlayerData> DesignDataLoader::LoadPlayerData() const {
    return Load(kPlayerDataPath, DesignDataDefaults::Player(), Validated<PlayerData>());
}

std::shared_ptr<BMData> DesignDataLoader::LoadBMData() const {
    return Load(kBMDataPath, DesignDataDefaults::BlackMarket(), Validated<BMData>());
}

std::shared_ptr<FarmData> DesignDataLoader::LoadFarmData(FarmManager::FarmType type) const {
    return Load(FarmPath(type), DesignDataDefaults::Farm(type), Validated<FarmData>());
}

std::shared_ptr<MiniBotData> DesignDataLoader::LoadMiniBotData(MiniBotType type) const {
    return Load(MiniBotPath(type), DesignDataDefaults::MiniBot(type),
                [type](const MiniBotData& asset, engine::record_json::Problems& problems) {
                    DesignDataValidator::Validate(asset, type, problems);
                });
}

std::shared_ptr<ResourcesData> DesignDataLoader::LoadResourcesData() const {
    return Load(kResourcesDataPath, DesignDataDefaults::Resources(), Validated<ResourcesData>());
}

std::shared_ptr<QuestData> DesignDataLoader::LoadQuestData() const {
    return Load(kQuestDataPath, DesignDataDefaults::Quests(), Validated<QuestData>());
}

void DesignDataLoader::Register(engine::AssetRegistry& registry) const {
    if (registry.ContentRoot().empty()) registry.SetContentRoot(contentRoot_);
    const DesignDataLoader loader = *this;
    RegisterBoth<GameData>(registry, kGameDataPath, [loader] { return loader.LoadGameData(); });
    RegisterBoth<PlayerData>(registry, kPlayerDataPath, [loader] { return loader.LoadPlayerData(); });
    RegisterBoth<BMData>(registry, kBMDataPath, [loader] { return loader.LoadBMData(); });
    for (auto type : {FarmManager::FarmType::farmMeat, FarmManager::FarmType::smallMeatFarm,
                      FarmManager::FarmType::purpleFragmentFarm})
        RegisterBoth<FarmData>(registry, FarmPath(type), [loader, type] { return loader.LoadFarmData(type); });
    for (auto type : {MiniBotType::Catcher, MiniBotType::Deliver})
        RegisterBoth<MiniBotData>(registry, MiniBotPath(type), [loader, type] { return loader.LoadMiniBotData(type); });
    RegisterBoth<ResourcesData>(registry, kResourcesDataPath, [loader] { return loader.LoadResourcesData(); });
    RegisterBoth<QuestData>(registry, kQuestDataPath, [loader] { return loader.LoadQuestData(); });
}

}  // namespace gameplay

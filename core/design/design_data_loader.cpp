#include "core/design/design_data_loader.h"

#include <optional>

#include "core/design/design_data_defaults.h"
#include "core/design/design_data_validator.h"
#include "core/design/design_json.h"
#include "engine/log/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"

namespace gameplay {

namespace {

// Enough to say what is wrong without flooding the log.
constexpr std::size_t kProblemsShown = 5;

std::optional<std::string> ReadContentFile(const std::filesystem::path& root, std::string_view resourcePath) {
    const std::filesystem::path file = root / (std::string(resourcePath) + ".json");
    const engine::FileStore store{engine::DataFolder(file.parent_path())};
    return store.ReadText(file.filename().string());
}

std::string Describe(const std::vector<std::string>& problems) {
    std::string text;
    for (std::size_t i = 0; i < problems.size() && i < kProblemsShown; ++i) {
        if (i > 0) text += "; ";
        text += problems[i];
    }
    if (problems.size() > kProblemsShown)
        text += "; and " + std::to_string(problems.size() - kProblemsShown) + " more";
    return text;
}

template <typename T>
void RegisterBoth(engine::AssetRegistry& registry, std::string_view path, std::function<std::shared_ptr<T>()> load) {
    registry.AddLoader<T>(std::string(path), load);
    registry.AddLoader<T>(std::string(DesignDataLoader::kDefaultsPrefix) + std::string(path), load);
}

}  // namespace

template <typename T, typename Check>
std::shared_ptr<T> DesignDataLoader::Load(std::string_view resourcePath, T defaults, Check check) const {
    const std::string file = std::string(resourcePath) + ".json";
    const std::string fallback = ". Using the built-in defaults of " + std::string(T::kTypeName) + ".";

    const std::optional<std::string> text = ReadContentFile(contentRoot_, resourcePath);
    if (!text) {
        engine::Log::Error("Design data file " + file + " not found" + fallback);
        return std::make_shared<T>(std::move(defaults));
    }
    const std::optional<engine::Json> json = engine::ParseJson(*text);
    if (!json) {
        engine::Log::Error("Design data file " + file + " is not valid JSON" + fallback);
        return std::make_shared<T>(std::move(defaults));
    }
    auto asset = std::make_shared<T>();
    design_json::Problems problems;
    design_json::ReadRecord(*json, "", *asset, problems);
    if (problems.list.empty()) check(*asset, problems);
    if (!problems.list.empty()) {
        engine::Log::Error("Design data file " + file + " is invalid (" + Describe(problems.list) + ")" + fallback);
        return std::make_shared<T>(std::move(defaults));
    }
    return asset;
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
    return [](const T& asset, design_json::Problems& problems) { DesignDataValidator::Validate(asset, problems); };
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
                [type](const MiniBotData& asset, design_json::Problems& problems) {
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

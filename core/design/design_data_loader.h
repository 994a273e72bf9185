#pragma once
// Loads the design data assets from their JSON files under the content root and registers them in the
// engine's asset registry: every asset of the record kinds (record_kinds.h).
//
// Each asset has a resource path ("data/game_data") naming the file "<content root>/data/game_data.json".
// Register() adds a loader for every path, so an asset is read on its first lookup; the same file also backs a
// second, independent copy under "defaults/" + path (the pristine default the save system restores from).
//
// A file is read as every record file is (engine/storage/record_file.h) and checked by its kind's rules
// (DesignDataValidator). A missing, unreadable, malformed or invalid file never stops the game: one error line
// names the file and what is wrong, and the asset is built from DesignDataDefaults instead.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "core/design/bm_data.h"
#include "core/design/farm_data.h"
#include "core/design/farm_type.h"
#include "core/design/game_data.h"
#include "core/design/mini_bot_data.h"
#include "core/design/player_data.h"
#include "core/design/quest_data.h"
#include "core/design/resources_data.h"
#include "engine/core/asset_registry.h"

namespace gameplay {

class DesignDataLoader {
public:
    static constexpr std::string_view kGameDataPath = "data/game_data";
    static constexpr std::string_view kPlayerDataPath = "data/player_data";
    static constexpr std::string_view kBMDataPath = "data/bm_data";
    static constexpr std::string_view kFarmDataPath = "data/farm_meat";
    static constexpr std::string_view kSmallMeatFarmPath = "data/farm_small_meat";
    static constexpr std::string_view kPurpleFragmentFarmPath = "data/farm_purple_fragment";
    static constexpr std::string_view kMiniBotCatcherDataPath = "data/mini_bot_catcher";
    static constexpr std::string_view kMiniBotDeliverDataPath = "data/mini_bot_deliver";
    static constexpr std::string_view kResourcesDataPath = "data/resources_data";
    static constexpr std::string_view kQuestDataPath = "data/quest_data";
    static constexpr std::string_view kDefaultsPrefix = "defaults/";

    static std::string_view FarmPath(FarmType type);
    static std::string_view MiniBotPath(MiniBotType type);

    explicit DesignDataLoader(std::filesystem::path contentRoot) : contentRoot_(std::move(contentRoot)) {}

    // Each call reads the file again and returns a new asset; never null.
    std::shared_ptr<GameData> LoadGameData() const;
    std::shared_ptr<PlayerData> LoadPlayerData() const;
    std::shared_ptr<BMData> LoadBMData() const;
    std::shared_ptr<FarmData> LoadFarmData(FarmType type) const;
    std::shared_ptr<MiniBotData> LoadMiniBotData(MiniBotType type) const;
    std::shared_ptr<ResourcesData> LoadResourcesData() const;
    std::shared_ptr<QuestData> LoadQuestData() const;

    // Adds loaders for every asset under its path and under kDefaultsPrefix + path; sets the registry's content
    // root when it has none.
    void Register(engine::AssetRegistry& registry) const;

    const std::filesystem::path& ContentRoot() const { return contentRoot_; }

private:
    // The asset of the record kind at `resourcePath`; never null.
    template <typename Asset>
    std::shared_ptr<Asset> LoadAt(std::string_view resourcePath) const;

    std::filesystem::path contentRoot_;
};

}  // namespace gameplay

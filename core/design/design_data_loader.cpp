/*
 * Turns a resource path into an asset by finding its record kind, reading the kind's JSON file and
 * falling back to the kind's defaults. The typed Load functions do this at once through LoadAt,
 * while Register stores the same work as callbacks for the asset registry. Both end in LoadKind,
 * so they read and validate alike.
 */
#include "core/design/design_data_loader.h"

#include <cassert>
#include <functional>
#include <optional>
#include <type_traits>

#include "core/design/record_kinds.h"
#include "engine/storage/record_file.h"

namespace gameplay {

namespace {

template <typename Kind>
std::shared_ptr<typename Kind::AssetType> LoadKind(const Kind& kind, const std::filesystem::path& contentRoot) {
    using Asset = typename Kind::AssetType;
    const std::string file = std::string(kind.resourcePath) + ".json";
    const engine::RecordFile recordFile(contentRoot / file, file, "Design data",
                                        ". Using the built-in defaults of " + std::string(Asset::kTypeName) + ".");
    std::optional<Asset> asset = recordFile.Load<Asset>(kind.validate);
    // makeDefault runs only when loading yields nothing, and either way the result is a newly
    // allocated asset.
    return std::make_shared<Asset>(asset ? std::move(*asset) : kind.makeDefault());
}

}  // namespace

template <typename Asset>
std::shared_ptr<Asset> DesignDataLoader::LoadAt(std::string_view resourcePath) const {
    std::shared_ptr<Asset> asset;
    ForEachRecordKind([&](const auto& kind) {
        // The walk visits kinds of every asset type, and the assignment compiles only for the
        // requested one, so the others are discarded at compile time. The path then separates
        // kinds sharing a type, such as the three farms.
        if constexpr (std::is_same_v<typename std::decay_t<decltype(kind)>::AssetType, Asset>)
            if (kind.resourcePath == resourcePath) asset = LoadKind(kind, contentRoot_);
    });
    // The check disappears when NDEBUG is defined, so a new path constant needs a record kind with
    // the same path and asset type.
    assert(asset && "every resource path of the loader names a record kind");
    return asset;
}

std::string_view DesignDataLoader::FarmPath(FarmType type) {
    switch (type) {
        case FarmType::smallMeatFarm: return kSmallMeatFarmPath;
        case FarmType::purpleFragmentFarm: return kPurpleFragmentFarmPath;
        default: return kFarmDataPath;
    }
}

std::string_view DesignDataLoader::MiniBotPath(MiniBotType type) {
    return type == MiniBotType::Deliver ? kMiniBotDeliverDataPath : kMiniBotCatcherDataPath;
}

std::shared_ptr<GameData> DesignDataLoader::LoadGameData() const { return LoadAt<GameData>(kGameDataPath); }

std::shared_ptr<PlayerData> DesignDataLoader::LoadPlayerData() const { return LoadAt<PlayerData>(kPlayerDataPath); }

std::shared_ptr<BMData> DesignDataLoader::LoadBMData() const { return LoadAt<BMData>(kBMDataPath); }

std::shared_ptr<FarmData> DesignDataLoader::LoadFarmData(FarmType type) const {
    return LoadAt<FarmData>(FarmPath(type));
}

std::shared_ptr<MiniBotData> DesignDataLoader::LoadMiniBotData(MiniBotType type) const {
    return LoadAt<MiniBotData>(MiniBotPath(type));
}

std::shared_ptr<ResourcesData> DesignDataLoader::LoadResourcesData() const {
    return LoadAt<ResourcesData>(kResourcesDataPath);
}

std::shared_ptr<QuestData> DesignDataLoader::LoadQuestData() const { return LoadAt<QuestData>(kQuestDataPath); }

void DesignDataLoader::Register(engine::AssetRegistry& registry) const {
    // A root that is already set stays, but the loaders below still read from this loader's own
    // root.
    if (registry.ContentRoot().empty()) registry.SetContentRoot(contentRoot_);
    ForEachRecordKind([&](const auto& kind) {
        using Asset = typename std::decay_t<decltype(kind)>::AssetType;
        // Kind and root are captured by value because the callback may run after this loader is
        // gone.
        const std::function<std::shared_ptr<Asset>()> load = [kind, root = contentRoot_] {
            return LoadKind(kind, root);
        };
        registry.AddLoader<Asset>(std::string(kind.resourcePath), load);
        // Each path runs the callback for itself, so changes to the live asset don't reach the
        // copy under "defaults/".
        registry.AddLoader<Asset>(std::string(kDefaultsPrefix) + std::string(kind.resourcePath), load);
    });
}

}  // namespace gameplay

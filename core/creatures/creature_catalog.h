#pragma once
// The shipped creature records: one per behaviour (Passive, Ranged, Melee) per area, read from the design data
// file "<content root>/data/creatures.json":
//
//   {"creatures": [{"area": "area1", "record": {"xpGiven": 4, ..., "enemyBehavior": "Ranged", ...}}, ...]}
//
// A spawner takes the record of its creatures' behaviour in its area (Find) and shares it with every creature
// it spawns. The file is read as every record file is (engine/storage/record_file.h), checked by Validate; a
// missing, malformed or invalid file never stops the game: one error line names the file and what is wrong,
// and the catalog is built from Defaults() instead.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/world/areas_manager.h"
#include "engine/storage/record_json.h"
#include "core/creatures/e_ennemy.h"
#include "engine/core/asset_registry.h"

namespace gameplay {

struct CreatureCatalogEntry {
    AreasManager::AreaType area = AreasManager::AreaType::areaFTUE;
    std::shared_ptr<eEnnemy::EnemyPropertys> record;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("area", self.area);
        v("record", self.record);
    }
};

class CreatureCatalog {
public:
    static constexpr std::string_view kTypeName = "CreatureCatalog";
    static constexpr std::string_view kResourcePath = "data/creatures";

    std::vector<CreatureCatalogEntry> creatures;

    // The record of `behavior` in `area`; null when there is none.
    std::shared_ptr<eEnnemy::EnemyPropertys> Find(eEnnemy::EnemyBehavior behavior,
                                                  AreasManager::AreaType area) const;

    // Reads kResourcePath under `contentRoot`; never null.
    static std::shared_ptr<CreatureCatalog> Load(const std::filesystem::path& contentRoot);
    // The same for a text; `source` names it in the error line.
    static std::shared_ptr<CreatureCatalog> Parse(std::string_view text, std::string_view source);
    // Adds a loader of the catalog under kResourcePath; sets the registry's content root when it has none.
    static void Register(engine::AssetRegistry& registry, const std::filesystem::path& contentRoot);

    // A record of every behaviour in every area, each with the values of a new record and one Meat drop.
    static CreatureCatalog Defaults();
    // Exactly one record per behaviour and area; each with positive speeds and health, a cargo weight of at
    // least 1, no negative attack values or experience, and at least one drop that pays a currency, every drop
    // amount positive.
    static void Validate(const CreatureCatalog& catalog, engine::record_json::Problems& problems);

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("creatures", self.creatures);
    }
};

}  // namespace gameplay

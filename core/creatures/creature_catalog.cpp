/*
 * Provides the creature records, one for each pair of behavior and area, from a JSON file or from
 * built-in defaults. Load and Parse pass Validate to a record file, and OrDefaults puts Defaults
 * in place of an empty result, so callers get a catalog either way. Validate gathers problems
 * instead of stopping at the first one. Register makes Load available through the asset registry,
 * and Find searches the finished catalog.
 */
#include "core/creatures/creature_catalog.h"

#include <cmath>
#include <map>
#include <optional>
#include <utility>

#include "engine/storage/record_file.h"

namespace gameplay {

namespace {

using eEnnemy::EnemyBehavior;
using AreaType = AreasManager::AreaType;
using engine::record_json::Problems;

engine::RecordFile CatalogFile(std::filesystem::path file, std::string_view name) {
    return engine::RecordFile(std::move(file), std::string(name), "Design data",
                              ". Using the built-in defaults of " + std::string(CreatureCatalog::kTypeName) + ".");
}

std::shared_ptr<CreatureCatalog> OrDefaults(std::optional<CreatureCatalog> catalog) {
    return std::make_shared<CreatureCatalog>(catalog ? std::move(*catalog) : CreatureCatalog::Defaults());
}

// The comparison is negated so that NaN, which fails every comparison, is reported too; the second
// test catches infinity. The limit is printed as a whole number, which suits the limit of 0 used
// here.
void RequireAbove(float value, float limit, const std::string& path, Problems& problems) {
    if (!(value > limit) || !std::isfinite(value)) problems.Add(path, "must be above " + std::to_string(int(limit)));
}

// Unlike RequireAbove, this accepts the limit itself: with a limit of 0, 0 passes and -1 is
// reported.
void RequireAtLeast(float value, float limit, const std::string& path, Problems& problems) {
    if (!(value >= limit) || !std::isfinite(value))
        problems.Add(path, "must be at least " + std::to_string(int(limit)));
}

void ValidateRecord(const eEnnemy::EnemyPropertys& record, const std::string& path, Problems& problems) {
    using engine::record_json::Member;
    RequireAtLeast(record.xpGiven, 0, Member(path, "xpGiven"), problems);
    RequireAbove(record.runSpeed, 0, Member(path, "runSpeed"), problems);
    RequireAbove(record.followSpeed, 0, Member(path, "followSpeed"), problems);
    RequireAbove(record.catchedSpeed, 0, Member(path, "catchedSpeed"), problems);
    RequireAbove(record.health, 0, Member(path, "health"), problems);
    if (record.cargoWeight < 1) problems.Add(Member(path, "cargoWeight"), "must be at least 1");
    RequireAtLeast(record.attackDistance, 0, Member(path, "attackDistance"), problems);
    RequireAtLeast(record.attackDamage, 0, Member(path, "attackDamage"), problems);
    RequireAtLeast(record.projectileSpeed, 0, Member(path, "projectileSpeed"), problems);
    // Stays false for an empty drop list as well as for one holding nothing but Xp, so both are
    // reported below.
    bool paysCurrency = false;
    for (std::size_t i = 0; i < record.resourcesToDrop.size(); ++i) {
        const eEnnemy::ResourceProperty& drop = record.resourcesToDrop[i];
        if (drop.amount <= 0)
            problems.Add(Member(path, "resourcesToDrop") + "[" + std::to_string(i) + "].amount", "must be above 0");
        if (drop.resourcesType != ResourceType::Xp) paysCurrency = true;
    }
    if (!paysCurrency) problems.Add(Member(path, "resourcesToDrop"), "must drop at least one currency other than Xp");
}

}  // namespace

// A linear search in which the first match wins. Entries without a record are skipped, and the
// result is null when no entry fits the pair.
std::shared_ptr<eEnnemy::EnemyPropertys> CreatureCatalog::Find(EnemyBehavior behavior, AreaType area) const {
    for (const CreatureCatalogEntry& entry : creatures)
        if (entry.area == area && entry.record && entry.record->enemyBehavior == behavior) return entry.record;
    return nullptr;
}

// Creates a record for every pair, as the second pass of Validate demands. The casts from the loop
// counters rely on both enums running from 0 without gaps.
CreatureCatalog CreatureCatalog::Defaults() {
    CreatureCatalog catalog;
    for (std::size_t b = 0; b < EnumCount<EnemyBehavior>(); ++b) {
        for (std::size_t a = 0; a < EnumCount<AreaType>(); ++a) {
            auto record = std::make_shared<eEnnemy::EnemyPropertys>();
            record->enemyBehavior = static_cast<EnemyBehavior>(b);
            // One Meat satisfies the rule that a creature drops some currency other than Xp.
            record->resourcesToDrop.push_back({ResourceType::Meat, 1});
            catalog.creatures.push_back({static_cast<AreaType>(a), std::move(record)});
        }
    }
    return catalog;
}

// The first pass checks each entry and notes its pair; the second looks for pairs nobody supplied.
// If entry 3 has no record, "creatures[3].record" is reported and its pair is not noted, so that
// pair is reported as absent too unless another entry covers it.
void CreatureCatalog::Validate(const CreatureCatalog& catalog, Problems& problems) {
    std::map<std::pair<EnemyBehavior, AreaType>, std::size_t> seen;
    for (std::size_t i = 0; i < catalog.creatures.size(); ++i) {
        const CreatureCatalogEntry& entry = catalog.creatures[i];
        const std::string path = "creatures[" + std::to_string(i) + "]";
        if (!entry.record) {
            problems.Add(path + ".record", "missing");
            continue;
        }
        ValidateRecord(*entry.record, path + ".record", problems);
        const auto key = std::make_pair(entry.record->enemyBehavior, entry.area);
        // emplace keeps the earlier entry and returns false for a repeated pair, so the problem is
        // filed under the later index.
        if (!seen.emplace(key, i).second)
            problems.Add(path, "a second " + std::string(EnumName(key.first)) + " record for " +
                                   std::string(EnumName(key.second)));
    }
    for (std::size_t b = 0; b < EnumCount<EnemyBehavior>(); ++b) {
        for (std::size_t a = 0; a < EnumCount<AreaType>(); ++a) {
            const auto key = std::make_pair(static_cast<EnemyBehavior>(b), static_cast<AreaType>(a));
            if (!seen.count(key))
                problems.Add("creatures", "no " + std::string(EnumName(key.first)) + " record for " +
                                              std::string(EnumName(key.second)));
        }
    }
}

std::shared_ptr<CreatureCatalog> CreatureCatalog::Parse(std::string_view text, std::string_view source) {
    // The text is already at hand, so the path stays empty and the source only names it in
    // messages.
    return OrDefaults(CatalogFile({}, source).Parse<CreatureCatalog>(text, Validate));
}

std::shared_ptr<CreatureCatalog> CreatureCatalog::Load(const std::filesystem::path& contentRoot) {
    // The same relative name locates the file under the content root and identifies it in
    // messages.
    const std::string fileName = std::string(kResourcePath) + ".json";
    return OrDefaults(CatalogFile(contentRoot / fileName, fileName).Load<CreatureCatalog>(Validate));
}

void CreatureCatalog::Register(engine::AssetRegistry& registry, const std::filesystem::path& contentRoot) {
    // A root chosen earlier is left alone, yet the loader below still reads from the root passed
    // here. It captures its own copy, so it can run after the argument is gone.
    if (registry.ContentRoot().empty()) registry.SetContentRoot(contentRoot);
    registry.AddLoader<CreatureCatalog>(std::string(kResourcePath), [contentRoot] { return Load(contentRoot); });
}

}  // namespace gameplay

#include "core/creatures/creature_catalog.h"

#include <cmath>
#include <map>
#include <optional>
#include <utility>

#include "engine/log/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"

namespace gameplay {

namespace {

using eEnnemy::EnemyBehavior;
using AreaType = AreasManager::AreaType;

// Enough to say what is wrong without flooding the log.
constexpr std::size_t kProblemsShown = 5;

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

std::string Fallback() { return ". Using the built-in defaults of " + std::string(CreatureCatalog::kTypeName) + "."; }

void RequireAbove(float value, float limit, const std::string& path, design_json::Problems& problems) {
    if (!(value > limit) || !std::isfinite(value)) problems.Add(path, "must be above " + std::to_string(int(limit)));
}

void RequireAtLeast(float value, float limit, const std::string& path, design_json::Problems& problems) {
    if (!(value >= limit) || !std::isfinite(value))
        problems.Add(path, "must be at least " + std::to_string(int(limit)));
}

void ValidateRecord(const eEnnemy::EnemyPropertys& record, const std::string& path, design_json::Problems& problems) {
    using design_json::Member;
    RequireAtLeast(record.xpGiven, 0, Member(path, "xpGiven"), problems);
    RequireAbove(record.runSpeed, 0, Member(path, "runSpeed"), problems);
    RequireAbove(record.followSpeed, 0, Member(path, "followSpeed"), problems);
    RequireAbove(record.catchedSpeed, 0, Member(path, "catchedSpeed"), problems);
    RequireAbove(record.health, 0, Member(path, "health"), problems);
    if (record.cargoWeight < 1) problems.Add(Member(path, "cargoWeight"), "must be at least 1");
    RequireAtLeast(record.attackDistance, 0, Member(path, "attackDistance"), problems);
    RequireAtLeast(record.attackDamage, 0, Member(path, "attackDamage"), problems);
    RequireAtLeast(record.projectileSpeed, 0, Member(path, "projectileSpeed"), problems);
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

std::shared_ptr<eEnnemy::EnemyPropertys> CreatureCatalog::Find(EnemyBehavior behavior, AreaType area) const {
    for (const CreatureCatalogEntry& entry : creatures)
        if (entry.area == area && entry.record && entry.record->enemyBehavior == behavior) return entry.record;
    return nullptr;
}

CreatureCatalog CreatureCatalog::Defaults() {
    CreatureCatalog catalog;
    for (std::size_t b = 0; b < EnumCount<EnemyBehavior>(); ++b) {
        for (std::size_t a = 0; a < EnumCount<AreaType>(); ++a) {
            auto record = std::make_shared<eEnnemy::EnemyPropertys>();
            record->enemyBehavior = static_cast<EnemyBehavior>(b);
            record->resourcesToDrop.push_back({ResourceType::Meat, 1});
            catalog.creatures.push_back({static_cast<AreaType>(a), std::move(record)});
        }
    }
    return catalog;
}

void CreatureCatalog::Validate(const CreatureCatalog& catalog, design_json::Problems& problems) {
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
    const std::optional<engine::Json> json = engine::ParseJson(text);
    if (!json) {
        engine::Log::Error("Design data file " + std::string(source) + " is not valid JSON" + Fallback());
        return std::make_shared<CreatureCatalog>(Defaults());
    }
    auto catalog = std::make_shared<CreatureCatalog>();
    design_json::Problems problems;
    design_json::ReadRecord(*json, "", *catalog, problems);
    if (problems.list.empty()) Validate(*catalog, problems);
    if (!problems.list.empty()) {
        engine::Log::Error("Design data file " + std::string(source) + " is invalid (" + Describe(problems.list) +
                           ")" + Fallback());
        return std::make_shared<CreatureCatalog>(Defaults());
    }
    return catalog;
}

std::shared_ptr<CreatureCatalog> CreatureCatalog::Load(const std::filesystem::path& contentRoot) {
    const std::string fileName = std::string(kResourcePath) + ".json";
    const std::filesystem::path file = contentRoot / fileName;
    const engine::FileStore store{engine::DataFolder(file.parent_path())};
    const std::optional<std::string> text = store.ReadText(file.filename().string());
    if (!text) {
        engine::Log::Error("Design data file " + fileName + " not found" + Fallback());
        return std::make_shared<CreatureCatalog>(Defaults());
    }
    return Parse(*text, fileName);
}

void CreatureCatalog::Register(engine::AssetRegistry& registry, const std::filesystem::path& contentRoot) {
    if (registry.ContentRoot().empty()) registry.SetContentRoot(contentRoot);
    registry.AddLoader<CreatureCatalog>(std::string(kResourcePath), [contentRoot] { return Load(contentRoot); });
}

}  // namespace gameplay

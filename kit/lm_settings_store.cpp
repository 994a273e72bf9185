/*
 * Loads a module's settings from its shipped JSON file, lays the deployment's overrides for that
 * class on top and caches the result by class name. Changing the deployment empties the cache, so
 * later lookups merge afresh.
 */
#include "kit/lm_settings_store.h"

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/storage/files.h"

namespace kit {

LMSettingsStore& LMSettingsStore::Current() { return engine::Engine::Current().Services().Get<LMSettingsStore>(); }

bool LMSettingsStore::SetDeploymentFile(const std::filesystem::path& file) {
    auto text = engine::FileStore(engine::DataFolder(file.parent_path())).ReadText(file.filename().string());
    std::optional<engine::Json> json = text ? engine::ParseJson(*text) : std::nullopt;
    // A failed read returns before anything is replaced, so the earlier overrides stay in force.
    if (!json || !json->is_object()) {
        engine::Log::Error("The kit's deployment file " + file.string() + " cannot be read as a JSON object.");
        return false;
    }
    SetDeployment(std::move(*json));
    return true;
}

void LMSettingsStore::SetDeployment(engine::Json overrides) {
    deployment_ = std::move(overrides);
    // Cached settings have the old overrides merged in. Holders of an earlier pointer keep the old
    // values until they ask again.
    cache_.clear();
}

std::shared_ptr<const LMModuleSettings> LMSettingsStore::Settings(const std::string& className) {
    if (auto it = cache_.find(className); it != cache_.end()) return it->second;
    const std::filesystem::path& root = engine::Engine::Current().Assets().ContentRoot();
    engine::Json json = engine::Json::object();
    // Without a content root the settings consist of the overrides alone.
    if (!root.empty()) {
        auto text = engine::FileStore(engine::DataFolder(root / "kit" / "Lumora")).ReadText(className + ".json");
        std::optional<engine::Json> shipped = text ? engine::ParseJson(*text) : std::nullopt;
        if (!shipped || !shipped->is_object()) return nullptr;  // tried again at the next lookup
        json = std::move(*shipped);
    }
    // A merge patch joins nested objects, replaces arrays whole and removes keys set to null:
    // {"a":1,"b":2} patched with {"b":null,"c":3} becomes {"a":1,"c":3}.
    if (auto it = deployment_.find(className); it != deployment_.end()) json.merge_patch(*it);
    auto settings = LMModuleSettings::FromJson(json);
    cache_[className] = settings;
    return settings;
}

}  // namespace kit

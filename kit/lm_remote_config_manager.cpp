/*
 * Fills the value table in two steps: waking registers the custom defaults from the settings, and
 * initialisation lays the local file over what is registered by then. The order matters because an
 * override reaches only a known key, so one registered after the file was read keeps its default.
 */
#include "kit/lm_remote_config_manager.h"

#include <stdexcept>

#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "kit/lm_core.h"
#include "kit/lm_remote_config_table.h"
#include "kit/lm_singleton.h"

namespace kit {

LMModule* LMRemoteConfigManager::Parent() const { return LMCore::Instance(); }

void LMRemoteConfigManager::InitializeCallbacks() { StartOnInitializationOf(*LMCore::Instance()); }

void LMRemoteConfigManager::OnAwake() {
    auto it = Settings()->values.find("CustomDefaultValues");
    if (it == Settings()->values.end() || !it->is_array()) return;
    LMRemoteConfigTable& table = LMRemoteConfigTable::Current();
    for (const engine::Json& entry : *it) {
        // An entry without a name yields an empty key, which the table skips with a warning.
        const std::string name = entry.value("name", "");
        // A name already in the table stops the wake-up with an exception, whoever registered it.
        if (table.Has(name)) throw std::runtime_error("An item with the same key has already been added. Key: " + name);
        // Values are taken as text and converted when read, so "5" is 5 to GetIntValue.
        table.AddDefaultValue(name, entry.value("value", ""));
    }
}

void LMRemoteConfigManager::InitializeModule() {
    const engine::DataFolder& folder = engine::Preferences::Current().Folder();
    if (!folder.Path().empty()) {
        if (auto text = engine::FileStore(folder).ReadText(kLocalFile)) {
            std::optional<engine::Json> json = engine::ParseJson(*text);
            if (json && json->is_object())
                Log({"Local values read: " + std::to_string(LMRemoteConfigTable::Current().OverrideFrom(*json))});
            else
                LogWarning({std::string(kLocalFile) + " is not a JSON object; the defaults stay."});
        }
    }
    // Reached with a missing or malformed file too, since the defaults are enough to go on.
    InitializationComplete(true);
}

}  // namespace kit

/*
 * Forwards static calls to the running engine's value table, which holds the defaults and
 * overrides, and, for the callback set, to the remote-configuration module found or created in the
 * scene. Nothing is stored here. A key has to be registered before it can be overridden or read as
 * anything but an empty value.
 */
#include "kit/lm_remote_config.h"

#include "engine/log/log.h"
#include "kit/lm_remote_config_manager.h"
#include "kit/lm_remote_config_table.h"
#include "kit/lm_singleton.h"

namespace kit {

void LMRemoteConfig::AddDefaultValue(const std::string& key, engine::Json value) {
    // No range is passed on, so a typed read refuses an override of such a key only when it does
    // not convert to the type asked for.
    LMRemoteConfigTable::Current().AddDefaultValue(key, std::move(value));
}
void LMRemoteConfig::AddDefaultValues(const engine::Json& values) {
    if (!values.is_object()) {
        engine::Log::Warning("[LM RemoteConfig] The default values to add are not a table of keys; none was added.");
        return;
    }
    // Pairs go in one at a time, so a key already registered keeps its first default while the
    // others are still added.
    for (const auto& [key, value] : values.items()) AddDefaultValue(key, value);
}
LMModuleCallbacks& LMRemoteConfig::Callbacks() { return LMSingleton<LMRemoteConfigManager>::Instance()->Callbacks(); }
void LMRemoteConfig::OverrideDefaultValue(const std::string& key, engine::Json value) {
    LMRemoteConfigTable::Current().OverrideDefaultValue(key, std::move(value));
}
std::int32_t LMRemoteConfig::GetIntValue(std::string_view key) { return LMRemoteConfigTable::Current().GetIntValue(key); }
double LMRemoteConfig::GetDoubleValue(std::string_view key) { return LMRemoteConfigTable::Current().GetDoubleValue(key); }
float LMRemoteConfig::GetFloat(std::string_view key) { return LMRemoteConfigTable::Current().GetFloat(key); }
bool LMRemoteConfig::GetBooleanValue(std::string_view key) { return LMRemoteConfigTable::Current().GetBooleanValue(key); }
std::string LMRemoteConfig::GetStringValue(std::string_view key) {
    return LMRemoteConfigTable::Current().GetStringValue(key);
}
engine::Json LMRemoteConfig::GetValueByKey(std::string_view key) { return LMRemoteConfigTable::Current().GetValueByKey(key); }

}  // namespace kit

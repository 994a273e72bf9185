/*
 * Passes each call to the value table of the running engine, so that callers need not fetch it.
 * The table is looked up anew on every call and nothing is kept here, which means these functions
 * need a current engine.
 */
#include "kit/lm_remote_config.h"

#include "kit/lm_remote_config_table.h"

namespace kit {

void LMRemoteConfig::AddDefaultValue(const std::string& key, engine::Json value) {
    // No range is passed, so a key registered this way accepts any value that reads as the
    // requested type.
    LMRemoteConfigTable::Current().AddDefaultValue(key, std::move(value));
}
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
// Returns the value unconverted, without the type and range checks of the numeric and flag
// getters.
engine::Json LMRemoteConfig::GetValueByKey(std::string_view key) { return LMRemoteConfigTable::Current().GetValueByKey(key); }

}  // namespace kit

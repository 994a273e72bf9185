/*
 * Gives code that registers or reads configuration values a set of static calls, with no object to
 * hold.
 */
#pragma once
// Static front of the kit's remote configuration (the run's value table).
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/storage/json.h"

namespace kit {

// Register a key before overriding or reading it: an override of an unknown key is dropped with a
// warning.
class LMRemoteConfig {
public:
    static void AddDefaultValue(const std::string& key, engine::Json value);
    static void OverrideDefaultValue(const std::string& key, engine::Json value);
    static std::int32_t GetIntValue(std::string_view key);
    static double GetDoubleValue(std::string_view key);
    static float GetFloat(std::string_view key);
    static bool GetBooleanValue(std::string_view key);
    static std::string GetStringValue(std::string_view key);
    static engine::Json GetValueByKey(std::string_view key);
};

}  // namespace kit

#pragma once
// Static front of the kit's remote configuration (the run's value table).
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/storage/json.h"
#include "kit/lm_module_callbacks.h"

namespace kit {

class LMRemoteConfig {
public:
    static void AddDefaultValue(const std::string& key, engine::Json value);
    // Every pair of a { key: value } object, as AddDefaultValue.
    static void AddDefaultValues(const engine::Json& values);
    static void OverrideDefaultValue(const std::string& key, engine::Json value);
    static std::int32_t GetIntValue(std::string_view key);
    static double GetDoubleValue(std::string_view key);
    static float GetFloat(std::string_view key);
    static bool GetBooleanValue(std::string_view key);
    static std::string GetStringValue(std::string_view key);
    static engine::Json GetValueByKey(std::string_view key);
    // The remote-configuration module's callback set (modules start on its OnInitialized).
    static LMModuleCallbacks& Callbacks();
};

}  // namespace kit

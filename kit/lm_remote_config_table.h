#pragma once
// The remote-configuration values of the running engine's kit: every key registered with its default (and,
// where it has one, its meaningful range), and the values that override the defaults. There is no remote
// source: overrides come from a local file read by the remote-configuration module.
//
// The typed getters never hand out a value that does not read as their type or lies outside its key's range:
// they log a warning and answer the registered default. A key nobody registered is an error and reads as 0,
// false or an empty text.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/json.h"

namespace kit {

struct LMRemoteRange {
    double min;
    double max;
};

class LMRemoteConfigTable {
public:
    static LMRemoteConfigTable& Current();

    // Registers `key` with `value` (an integer, real, flag or text); a second registration warns and keeps the
    // first default.
    void AddDefaultValue(const std::string& key, engine::Json value, std::optional<LMRemoteRange> range = {});
    // Replaces the value of a registered key; an unregistered key warns.
    void OverrideDefaultValue(const std::string& key, engine::Json value);
    // Every pair of a { key: value } object, as OverrideDefaultValue; returns how many were taken.
    int OverrideFrom(const engine::Json& values);

    bool Has(std::string_view key) const { return entries_.find(key) != entries_.end(); }
    // The stored value (the override or the default); null for an unregistered key.
    engine::Json GetValueByKey(std::string_view key) const;
    engine::Json DefaultValue(std::string_view key) const;
    const auto& Entries() const { return entries_; }

    std::int32_t GetIntValue(std::string_view key) const;
    double GetDoubleValue(std::string_view key) const;
    float GetFloat(std::string_view key) const { return static_cast<float>(GetDoubleValue(key)); }
    bool GetBooleanValue(std::string_view key) const;
    std::string GetStringValue(std::string_view key) const;

private:
    struct Entry {
        engine::Json defaultValue;
        std::optional<engine::Json> value;
        std::optional<LMRemoteRange> range;
    };
    const Entry* Find(std::string_view key) const;

    std::map<std::string, Entry, std::less<>> entries_;
};

// Conversions of one stored value, none when it does not read as the type.
std::optional<std::int32_t> RemoteAsInt(const engine::Json& value);
std::optional<double> RemoteAsDouble(const engine::Json& value);
std::optional<bool> RemoteAsBool(const engine::Json& value);
std::string RemoteAsText(const engine::Json& value);

}  // namespace kit

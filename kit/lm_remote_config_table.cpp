/*
 * Maps each key to a default, an optional override and an optional range. Registering and
 * overriding store the JSON as given; conversion and range checks wait until a typed getter reads
 * it, so an unusable override is reported at the read and the default stands in. The table lives
 * in the running engine's services, so callers that go through Current() share one set of values.
 */
#include "kit/lm_remote_config_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/text/escape.h"

namespace kit {

namespace {
const char* kWho = "[LM RemoteConfig] ";
// Unknown keys of one set of local values named one by one; the rest are counted in one line.
constexpr int kListedUnknownKeys = 5;

// Reads the whole text as one finite number, or gives none. Whitespace is dropped anywhere, so "1
// 000" gives 1000. Without a dot, a comma is the decimal mark and "1,5" gives 1.5; with a dot,
// commas are dropped and "1,234.5" gives 1234.5.
std::optional<double> ParseReal(std::string text) {
    std::erase_if(text, [](unsigned char c) { return std::isspace(c); });
    if (text.find('.') == std::string::npos)
        std::replace(text.begin(), text.end(), ',', '.');
    else
        std::erase(text, ',');  // group separators
    double out = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars stops at the first character it cannot use and still reports success, so the end
    // check is what refuses "12abc". It also reads "inf" and "nan", which the finite check turns
    // away.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(out))
        return std::nullopt;
    return out;
}
}  // namespace

std::optional<double> RemoteAsDouble(const engine::Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_boolean()) return value.get<bool>() ? 1.0 : 0.0;
    if (value.is_string()) return ParseReal(value.get<std::string>());
    return std::nullopt;
}

std::optional<std::int32_t> RemoteAsInt(const engine::Json& value) {
    std::optional<double> d = RemoteAsDouble(value);
    // The bounds are tested before the cast because converting an out-of-range double to an
    // integer is undefined. The text "3.0" gives 3 and true gives 1, while 2.5 gives none instead
    // of being rounded.
    if (!d || std::trunc(*d) != *d || *d < std::numeric_limits<std::int32_t>::min() ||
        *d > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*d);
}

std::optional<bool> RemoteAsBool(const engine::Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>() != 0.0;
    // Text is matched against four spellings in any letter case, not parsed as a number: the
    // number 2 is true, but the text "2" gives none.
    if (value.is_string()) {
        std::string t = value.get<std::string>();
        std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
        if (t == "true" || t == "1") return true;
        if (t == "false" || t == "0") return false;
    }
    return std::nullopt;
}

std::string RemoteAsText(const engine::Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    return value.is_null() ? std::string() : engine::DumpJsonCompact(value);
}

LMRemoteConfigTable& LMRemoteConfigTable::Current() {
    return engine::Engine::Current().Services().Get<LMRemoteConfigTable>();
}

void LMRemoteConfigTable::AddDefaultValue(const std::string& key, engine::Json value, std::optional<LMRemoteRange> range) {
    if (key.empty()) {
        engine::Log::Warning(std::string(kWho) + "ValuesDictionary or key is null");
        return;
    }
    if (Has(key)) {
        engine::Log::Warning(std::string(kWho) + "Default value already added to the dictionary: " + key);
        return;
    }
    // The override slot starts empty, which is how a read tells an untouched key from an
    // overridden one.
    entries_[key] = Entry{std::move(value), std::nullopt, range};
}

void LMRemoteConfigTable::OverrideDefaultValue(const std::string& key, engine::Json value) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        engine::Log::Warning(std::string(kWho) + "Can't override default because it doesn't exists in the dictionary.");
        return;
    }
    // The default is left in place because the typed getters fall back on it when this value is
    // refused. A later override replaces an earlier one.
    it->second.value = std::move(value);
}

int LMRemoteConfigTable::OverrideFrom(const engine::Json& values) {
    int taken = 0;
    std::int64_t unknown = 0;
    if (!values.is_object()) return taken;
    for (const auto& [k, v] : values.items()) {
        // Checking here keeps unknown keys out of the returned count and limits the log: with 8 of
        // them, five are named and the closing line reports 3 more, 8 in all.
        if (!Has(k)) {
            if (++unknown <= kListedUnknownKeys)
                engine::Log::Warning(std::string(kWho) + "Unknown key in the local values: " + engine::QuoteOutside(k));
            continue;
        }
        OverrideDefaultValue(k, v);
        ++taken;
    }
    if (unknown > kListedUnknownKeys) {
        engine::Log::Warning(std::string(kWho) + std::to_string(unknown - kListedUnknownKeys) +
                             " more unknown keys in the local values were left out (" + std::to_string(unknown) +
                             " in all).");
    }
    return taken;
}

// Logs an error on a miss, so callers need not. The pointer refers into the map and is not a copy.
const LMRemoteConfigTable::Entry* LMRemoteConfigTable::Find(std::string_view key) const {
    auto it = entries_.find(key);
    if (it != entries_.end()) return &it->second;
    engine::Log::Error(std::string(kWho) + "No value registered for the key " + std::string(key));
    return nullptr;
}

engine::Json LMRemoteConfigTable::GetValueByKey(std::string_view key) const {
    const Entry* e = Find(key);
    // An override is returned as stored, without conversion or a range check.
    return e ? e->value.value_or(e->defaultValue) : engine::Json();
}

engine::Json LMRemoteConfigTable::DefaultValue(std::string_view key) const {
    // Searches the map directly instead of through Find, so asking for an unregistered key logs
    // nothing.
    auto it = entries_.find(key);
    return it != entries_.end() ? it->second.defaultValue : engine::Json();
}

namespace {
// The stored value converted by `as`, or the default with a warning when it does not read or is out of range.
template <typename T, typename As>
T Typed(const auto* entry, std::string_view key, As as, T none) {
    if (!entry) return none;
    if (entry->value) {
        std::optional<T> v = as(*entry->value);
        // Both bounds are inclusive and apply to the converted value. With a range of 0 to 1, an
        // override of 5 is refused when read as an integer, but read as a flag it becomes true,
        // counts as 1 and passes.
        const bool inRange = v && (!entry->range || (static_cast<double>(*v) >= entry->range->min &&
                                                     static_cast<double>(*v) <= entry->range->max));
        if (inRange) return *v;
        engine::Log::Warning(std::string(kWho) + "The value " + engine::QuoteOutside(RemoteAsText(*entry->value)) +
                             " of " + std::string(key) + " is refused; its default is used.");
    }
    // The default is converted in the same way but not tested against the range. If it does not
    // convert either, the caller gets `none`.
    std::optional<T> fallback = as(entry->defaultValue);
    if (!fallback) {
        engine::Log::Error(std::string(kWho) + "The default value " +
                           engine::QuoteOutside(RemoteAsText(entry->defaultValue)) + " of " + std::string(key) +
                           " does not read as its type; " + RemoteAsText(engine::Json(none)) + " is used.");
    }
    return fallback.value_or(none);
}
}  // namespace

std::int32_t LMRemoteConfigTable::GetIntValue(std::string_view key) const {
    return Typed<std::int32_t>(Find(key), key, RemoteAsInt, 0);
}

double LMRemoteConfigTable::GetDoubleValue(std::string_view key) const {
    return Typed<double>(Find(key), key, RemoteAsDouble, 0.0);
}

bool LMRemoteConfigTable::GetBooleanValue(std::string_view key) const {
    return Typed<bool>(Find(key), key, RemoteAsBool, false);
}

// A JSON null and an unregistered key both come out as an empty text.
std::string LMRemoteConfigTable::GetStringValue(std::string_view key) const { return RemoteAsText(GetValueByKey(key)); }

}  // namespace kit

/*
 * Loads a typed key-value map from its JSON file once, serves reads and changes from memory, and
 * writes the whole map back on Save. Load parses the file as a whole first and, if that fails,
 * member by member, so that a damaged entry can be dropped alone. Setters go through Store, which
 * like the delete methods sets dirty_ only when the map really changes. Save skips the write while
 * that flag is clear and clears it after a successful one.
 */
#include "engine/storage/preferences.h"

#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/log/log.h"
#include "engine/storage/json.h"
#include "engine/text/escape.h"

namespace engine {
namespace {

constexpr float kMaxFloat = std::numeric_limits<float>::max();

Json EncodeFloat(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return static_cast<double>(value);  // exact; the shortest double text then reads back to the same float
}

std::optional<float> DecodeFloat(const Json& value) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "nan") return std::numeric_limits<float>::quiet_NaN();
        if (text == "inf") return std::numeric_limits<float>::infinity();
        if (text == "-inf") return -std::numeric_limits<float>::infinity();
        return std::nullopt;
    }
    // Integers count as numbers too, so a hand-written "v": 1 of type "f" reads as 1.0f.
    if (!value.is_number()) return std::nullopt;
    double number = value.get<double>();
    // Converting a double beyond the float range is undefined, and such a value was never a float.
    if (!(std::fabs(number) <= static_cast<double>(kMaxFloat))) return std::nullopt;
    return static_cast<float>(number);
}

std::optional<std::int32_t> DecodeInt(const Json& value) {
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // Unsigned values must be handled first, because is_number_integer is true for them as well.
    // Read as int64, 18446744073709551615 would turn into -1 and pass the range check below.
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(kMax)) return std::nullopt;
        return static_cast<std::int32_t>(number);
    }
    // A number written with a fraction or exponent, such as 3.0, is stored as floating point and
    // refused here rather than rounded.
    if (!value.is_number_integer()) return std::nullopt;
    auto number = value.get<std::int64_t>();
    if (number < kMin || number > kMax) return std::nullopt;
    return static_cast<std::int32_t>(number);
}

bool SameValue(const std::variant<std::int32_t, float, std::string>& a,
               const std::variant<std::int32_t, float, std::string>& b) {
    // Int 1 and float 1.0 differ, since the type is saved too. Equal indexes also mean that
    // std::get<float>(b) below cannot throw.
    if (a.index() != b.index()) return false;
    // Bitwise, so that 0 replacing -0 (or one NaN another) still counts as a change.
    if (const float* x = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

}  // namespace

Preferences::Preferences(DataFolder folder) : files_(std::move(folder)) { Load(); }

// Runs once, from the constructor. The early returns leave the map empty and dirty_ false, so Save
// writes nothing until a value changes.
void Preferences::Load() {
    FileStore::ReadResult read = files_.Read(kFileName, kMaxFileBytes);
    // First run, or unreadable (already reported): start empty.
    if (read.status == FileStore::ReadResult::Status::Missing || read.status == FileStore::ReadResult::Status::Unreadable)
        return;

    // The entries as JSON values; an entry the JSON reader refuses on its own (a number out of range, a key that
    // is not UTF-8) is kept as nothing, so that it costs only itself.
    std::vector<std::pair<std::string, std::optional<Json>>> entries;
    // Stays empty while entries can be recovered; any text here condemns the whole file.
    std::string problem;
    if (read.status == FileStore::ReadResult::Status::TooLarge) {
        problem = "larger than " + std::to_string(kMaxFileBytes) + " bytes";
    } else if (std::optional<Json> json = ParseJson(read.text)) {
        if (!json->is_object()) problem = "expected an object of entries";
        else
            for (auto& [key, entry] : json->items()) entries.emplace_back(key, std::move(entry));
    } else if (std::optional<std::vector<std::string_view>> members = ObjectMembers(read.text)) {
        // Braces around a member make it a document of its own, at the same nesting depth as in
        // the file. One that still fails is entered under its raw key without a value, so that the
        // loop below counts and logs it.
        for (std::string_view member : *members) {
            std::optional<Json> one = ParseJson("{" + std::string(member) + "}");
            if (one && one->size() == 1) entries.emplace_back(one->begin().key(), std::move(one->begin().value()));
            else entries.emplace_back(std::string(RawMemberKey(member)), std::nullopt);
        }
    } else {
        problem = "it is not valid JSON";
    }
    if (!problem.empty()) {
        const std::string intro = "Preferences: \"" + std::string(kFileName) + "\" is damaged (" + problem + ")";
        // The file is moved, not copied, so a later Save creates a new one instead of replacing
        // the damaged one.
        if (std::optional<std::string> setAside = files_.SetAside(kFileName))
            Log::Error(intro + "; set aside as \"" + *setAside + "\"; starting with empty preferences");
        else
            Log::Error(intro + " and could not be set aside; starting with empty preferences");
        return;
    }

    // One bad entry costs only itself: the others are kept, and the original file is copied aside.
    std::size_t bad = 0;
    for (const auto& [key, parsed] : entries) {
        // A null value stands in for a refused entry: it is not an object, so type and value stay
        // null and the entry is dropped like a misshapen one.
        const Json empty;
        const Json& entry = parsed ? *parsed : empty;
        // contains comes first because the const operator[] requires the key to exist.
        const Json* type = entry.is_object() && entry.contains("t") ? &entry["t"] : nullptr;
        const Json* value = entry.is_object() && entry.contains("v") ? &entry["v"] : nullptr;
        std::optional<Value> decoded;
        if (type && value && *type == "i") {
            if (auto number = DecodeInt(*value)) decoded = *number;
        } else if (type && value && *type == "f") {
            if (auto number = DecodeFloat(*value)) decoded = *number;
        } else if (type && value && *type == "s") {
            if (value->is_string()) decoded = value->get<std::string>();
        }
        if (!decoded) {
            // Every bad entry is counted but only the first five get a line: with 7, five lines
            // are followed by "and 2 more".
            if (++bad <= kBadEntriesLogged)
                Log::Error("Preferences: entry " + QuoteOutside(key) +
                           " is not {\"t\": \"i\", \"f\" or \"s\", \"v\": a value of that type}; it was dropped");
            continue;
        }
        // Members parsed one by one may repeat a key; the last one that decodes wins.
        values_.insert_or_assign(key, std::move(*decoded));
    }
    if (bad == 0) return;
    if (bad > kBadEntriesLogged)
        Log::Error("Preferences: and " + std::to_string(bad - kBadEntriesLogged) + " more bad entries were dropped");
    dirty_ = true;  // the next save writes the entries that read
    const std::string intro = "Preferences: \"" + std::string(kFileName) + "\" had " + std::to_string(bad) +
                              (bad == 1 ? " bad entry" : " bad entries");
    // A copy, because the file still holds the good entries and must stay in place until a save
    // replaces it.
    if (std::optional<std::string> copy = files_.SetAsideCopy(kFileName))
        Log::Error(intro + "; the original was kept as \"" + *copy + "\"");
    else
        Log::Error(intro + "; the original could not be kept");
}

// Null both for an absent key and for a value of another type, which is how the getters come to
// return their default. The pointer refers into values_ and must not be kept across a change to
// the map.
template <typename T>
const T* Preferences::Find(std::string_view key) const {
    auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto* value = Find<std::int32_t>(key);
    return value ? *value : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const auto* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, std::int32_t value) { Store(key, value); }

void Preferences::SetFloat(std::string_view key, float value) { Store(key, value); }

void Preferences::SetString(std::string_view key, std::string_view value) { Store(key, std::string(value)); }

// A new value may change the key's type. Storing what is already there returns early: a second
// SetInt("level", 3) leaves dirty_ as it was and causes no write.
void Preferences::Store(std::string_view key, Value value) {
    auto found = values_.find(key);
    if (found == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (!SameValue(found->second, value)) {
        found->second = std::move(value);
    } else {
        return;
    }
    dirty_ = true;
}

// True whatever the type, so a getter for another type can still return its default.
bool Preferences::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Preferences::DeleteKey(std::string_view key) {
    auto found = values_.find(key);
    // Deleting an absent key is no change and must not cause a write.
    if (found == values_.end()) return;
    values_.erase(found);
    dirty_ = true;
}

void Preferences::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

bool Preferences::Save() {
    if (!dirty_) return true;
    Json json = Json::object();
    // The map iterates in key order and ordered_json keeps insertion order, which together give
    // the file its sorted keys.
    for (const auto& [key, value] : values_) {
        // nlohmann turns a list of pairs that each start with a string into an object, here with
        // "t" before "v".
        if (const auto* number = std::get_if<std::int32_t>(&value))
            json[key] = {{"t", "i"}, {"v", *number}};
        else if (const auto* real = std::get_if<float>(&value))
            json[key] = {{"t", "f"}, {"v", EncodeFloat(*real)}};
        else
            json[key] = {{"t", "s"}, {"v", std::get<std::string>(value)}};
    }
    if (!files_.WriteTextAtomic(kFileName, DumpJsonPretty(json))) return false;
    // Cleared before the event is raised, so a handler that changes a value marks the store dirty
    // again and that mark survives.
    dirty_ = false;
    saved_.Raise();
    return true;
}

}  // namespace engine

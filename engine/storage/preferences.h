#pragma once
// Key-value preferences of int, float and string values, backed by one file in the data folder.
//
// Values written are visible at once; only Save makes them durable (the app saves on quit). A key holds
// one type at a time: reading it as another type returns the default given to the getter.
// The file is read once, when the store is opened. A damaged file (not JSON, not an object, or larger than
// kMaxFileBytes) is reported as an error and set aside under a new name, never deleted, and the store starts
// empty. An entry not of the shape below is logged and dropped; the others are kept, and a copy of the
// original file is set aside.
//
// File shape, written pretty and atomically by Save, keys in sorted order:
//   { "level": { "t": "i", "v": 3 }, "name": { "t": "s", "v": "web" }, "volume": { "t": "f", "v": 0.5 } }
// Floats are written with every digit needed to read back the same float; NaN and infinities, which
// JSON numbers cannot hold, are written as the strings "nan", "inf" and "-inf".
//
// Used from the main thread only.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/event.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"

namespace engine {

class Preferences {
public:
    static constexpr std::string_view kFileName = "preferences.json";
    // Thousands of keys take a few hundred kilobytes.
    static constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20;
    static constexpr std::size_t kBadEntriesLogged = 5;

    // Opens the store of `folder`, loading its file if there is one. The folder is created by Save.
    explicit Preferences(DataFolder folder);

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file atomically when something changed since the last successful save. Returns false
    // (with an error logged) when the write failed; the values stay unsaved and a later Save retries.
    bool Save();
    bool HasUnsavedChanges() const { return dirty_; }
    // Raised after each write of the file: what the store holds is now on disk.
    Event<>& Saved() { return saved_; }

    const DataFolder& Folder() const { return files_.Folder(); }

    // The running engine's store (Engine::Storage()), for game code; defined with the engine. Do not keep the
    // reference past the engine or a reopening of its store.
    static Preferences& Current();

private:
    Event<> saved_;
    using Value = std::variant<std::int32_t, float, std::string>;

    void Load();
    void Store(std::string_view key, Value value);
    template <typename T>
    const T* Find(std::string_view key) const;

    FileStore files_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
};

}  // namespace engine

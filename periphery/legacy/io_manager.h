#pragma once
// Records kept as files in the "Scriptables" folder under the persistent data folder. A file holds the
// record's compact JSON in an envelope (see RecordEnvelope); loading overwrites only the fields the file has.
// A name that is missing logs kMissingWarning; a name that is not a plain file name, a damaged file or JSON
// that does not fit the record logs an error and leaves everything as it was.
#include <string>
#include <string_view>

#include "engine/log/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/json.h"
#include "library/behaviour_singleton.h"

namespace gameplay {

class IOManager : public studio::BehaviourSingleton<IOManager> {
public:
    static constexpr std::string_view kTypeName = "IOManager";
    static constexpr std::string_view kFolderName = "Scriptables";
    static constexpr std::string_view kMissingWarning = "Le nom de sauvegarde n'existe pas";

    // The save name is not used: there is one folder for every record.
    bool IsSaveDirectory(std::string_view saveName = {}) const;
    void CheckDirectory(std::string_view saveName = {}) const;

    template <typename T>
    void Save(std::string_view saveName, const T& record) {
        WriteText(saveName, engine::DumpJsonCompact(engine::Json(record)));
    }

    template <typename T>
    void Load(std::string_view saveName, T& record) {
        const std::optional<engine::Json> stored = ReadJson(saveName);
        if (!stored) return;
        try {
            engine::Json merged = record;
            merged.update(*stored);
            record = merged.get<T>();
        } catch (const std::exception& error) {
            engine::Log::Error("IOManager: the record in \"" + std::string(saveName) + "\" does not fit: " +
                               error.what());
        }
    }

    void Delete(std::string_view saveName) const;

    static engine::DataFolder Folder();

private:
    void WriteText(std::string_view saveName, const std::string& json) const;
    // The object stored under the name; nothing (with the warning or an error) otherwise.
    std::optional<engine::Json> ReadJson(std::string_view saveName) const;
};

}  // namespace gameplay

/*
 * Saves and loads JSON records as sealed files in one folder. Save passes text to WriteText, which
 * seals and stores it; Load gets a parsed object from ReadJson, which unseals it, and merges that
 * into the record. The folder is worked out afresh on each call, so no path is cached.
 */
#include "periphery/legacy/io_manager.h"

#include "periphery/legacy/record_envelope.h"
#include "engine/storage/files.h"

namespace gameplay {

engine::DataFolder IOManager::Folder() {
    return engine::DataFolder(engine::DataFolder::Current().Path() / std::string(kFolderName));
}

bool IOManager::IsSaveDirectory(std::string_view) const { return Folder().Exists(); }

void IOManager::CheckDirectory(std::string_view) const {
    const engine::DataFolder folder = Folder();
    if (!folder.Exists()) folder.Create();
}

void IOManager::WriteText(std::string_view saveName, const std::string& json) const {
    // The folder is created first, so that the first save has somewhere to go.
    CheckDirectory();
    engine::FileStore(Folder()).WriteTextAtomic(saveName, RecordEnvelope::Seal(json));
}

std::optional<engine::Json> IOManager::ReadJson(std::string_view saveName) const {
    CheckDirectory();
    const engine::FileStore files(Folder());
    // The name is checked before it is used to look up a file, so a name that is not plain gets an
    // error and not the missing-name warning.
    if (!engine::DataFolder::IsPlainName(saveName)) {
        engine::Log::Error("IOManager: \"" + std::string(saveName) + "\" is not a plain file name; nothing is loaded.");
        return std::nullopt;
    }
    if (!files.Exists(saveName)) {
        engine::Log::Warning(kMissingWarning);
        return std::nullopt;
    }
    const std::optional<std::string> bytes = files.ReadText(saveName);
    if (!bytes) return std::nullopt;
    const std::optional<std::string> text = RecordEnvelope::Open(*bytes);
    std::optional<engine::Json> json = text ? engine::ParseJson(*text) : std::nullopt;
    // An envelope that does not open and text that does not parse both end up here as an empty
    // json. Arrays and bare values are refused as well, because Load merges the result by key.
    if (!json || !json->is_object()) {
        engine::Log::Error("IOManager: \"" + std::string(saveName) + "\" is damaged; the record is left as it was.");
        return std::nullopt;
    }
    return json;
}

void IOManager::Delete(std::string_view saveName) const {
    const engine::FileStore files(Folder());
    if (!engine::DataFolder::IsPlainName(saveName) || !files.Exists(saveName)) {
        engine::Log::Warning(kMissingWarning);
        return;
    }
    files.Remove(saveName);
}

}  // namespace gameplay

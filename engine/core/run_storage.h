#pragma once
// The data folder and the preference store of one run of the engine. The app sets the folder at start-up
// (a test sets its temporary folder); the store is opened from the folder on first use. Game code reaches
// both through the static fronts DataFolder::Current() and Preferences::Current().
//
// A new engine starts with no folder and no open store: values written under an earlier engine are seen
// again only through the file they were saved to.
#include <filesystem>
#include <memory>

#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"

namespace engine {

class RunStorage {
public:
    const DataFolder& Folder() const { return folder_; }
    // A relative path is made absolute (DataFolder::SetPath). A store opened from the old folder is closed
    // without saving; the next use opens the new folder's store.
    void SetFolder(std::filesystem::path path);

    Preferences& Prefs();
    // The same store, to keep beyond the engine (the app saves it once more after the engine is gone).
    std::shared_ptr<Preferences> SharedPrefs();
    // Saves the open store and opens it again from its file, as a restart would.
    void ReopenPreferences();

private:
    DataFolder folder_;
    std::shared_ptr<Preferences> preferences_;
};

}  // namespace engine

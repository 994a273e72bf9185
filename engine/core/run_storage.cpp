/*
 * Opens the preference store lazily from the current folder and shares ownership of it, so a
 * holder of SharedPrefs keeps its store alive after a folder change or reopening.
 */
#include "engine/core/run_storage.h"

#include "engine/core/engine.h"

namespace engine {

void RunStorage::SetFolder(std::filesystem::path path) {
    folder_.SetPath(std::move(path));
    preferences_.reset();
}

Preferences& RunStorage::Prefs() { return *SharedPrefs(); }

std::shared_ptr<Preferences> RunStorage::SharedPrefs() {
    if (!preferences_) preferences_ = std::make_shared<Preferences>(folder_);
    return preferences_;
}

void RunStorage::ReopenPreferences() {
    // Saving comes first because the new store is built from the folder, not from the old store's
    // memory.
    if (preferences_) preferences_->Save();
    preferences_ = std::make_shared<Preferences>(folder_);
}

// The static fronts of the folder and the store, declared with them.
const DataFolder& DataFolder::Current() { return Engine::Current().Storage().Folder(); }
Preferences& Preferences::Current() { return Engine::Current().Storage().Prefs(); }

}  // namespace engine

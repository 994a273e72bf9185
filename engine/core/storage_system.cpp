/*
 * Saves the run's preferences on pause and at quit, but not on resume.
 */
#include "engine/core/storage_system.h"

#include "engine/core/run_storage.h"

namespace engine {

void StorageSystem::OnPause(bool paused) {
    if (paused) storage_.Prefs().Save();
}

void StorageSystem::OnQuit() { storage_.Prefs().Save(); }

}  // namespace engine

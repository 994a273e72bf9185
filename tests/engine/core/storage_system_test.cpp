/*
 * Checks when preferences reach the disk: a pause and a quit write them, a resume does not. Each
 * step sets a new key, raises the event and runs a frame, then looks for that key through a
 * separate store, because the engine's own store would also show values not yet written.
 */
#include "engine/core/storage_system.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/storage/preferences.h"
#include "tests/support/temp_folder.h"

namespace {

// What a restart would read back: a second store read from the file.
bool OnDisk(engine::Engine& engine, const char* key) {
    return engine::Preferences(engine.Storage().Folder()).HasKey(key);
}

TEST(StorageSystem, SavesThePreferencesWhenTheGamePausesAndAtQuitButNotOnResume) {
    testsupport::TempFolder folder;
    engine::Engine engine;
    engine.Storage().SetFolder(folder.Path());
    ASSERT_NE(engine.GetSystem<engine::StorageSystem>(), nullptr);

    engine.Storage().Prefs().SetInt("beforePause", 1);
    engine.NotifyPause(true);
    engine.RunFrame(1.0 / 60.0);
    EXPECT_TRUE(OnDisk(engine, "beforePause"));

    // This key also shows that neither setting a value nor running an ordinary frame writes the
    // file.
    engine.Storage().Prefs().SetInt("beforeResume", 1);
    engine.NotifyPause(false);
    engine.RunFrame(1.0 / 60.0);
    EXPECT_FALSE(OnDisk(engine, "beforeResume"));

    engine.Storage().Prefs().SetInt("beforeQuit", 1);
    engine.RequestQuit();
    engine.RunFrame(1.0 / 60.0);
    EXPECT_TRUE(OnDisk(engine, "beforeQuit"));
}

}  // namespace

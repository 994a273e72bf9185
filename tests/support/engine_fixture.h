#pragma once
// A fresh engine on a manual clock with its own temporary data folder, preference store and offline services,
// for tests below the game layer. A fresh engine is fresh state: nothing is reset by hand. Scenes are built with
// Build(); frames run with Frames().
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/services/offline_services.h"
#include "engine/storage/preferences.h"
#include "tests/support/temp_folder.h"

namespace testsupport {

class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() : engine_(std::make_unique<engine::Engine>()) {
        engine_->Storage().SetFolder(temp_.Path());
        engine::InstallOfflineServices(*engine_);
    }

    // Registers `builder` as scene `index` and loads it at once (objects woken, starts pending).
    void Build(std::function<void()> builder, int index = 0) {
        engine_->Scenes().Register(index, "Scene" + std::to_string(index), std::move(builder));
        engine_->Scenes().LoadSceneNow(index);
    }
    void Frames(int n, double delta = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) engine_->RunFrame(delta);
    }
    // Reopens the preference store from its file, as a restart would.
    void ReopenPreferences() { engine_->Storage().ReopenPreferences(); }
    engine::Engine& Eng() { return *engine_; }
    engine::Preferences& Prefs() { return engine_->Storage().Prefs(); }
    const std::filesystem::path& DataPath() const { return temp_.Path(); }

private:
    TempFolder temp_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testsupport

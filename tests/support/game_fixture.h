#pragma once
// A fresh engine on a manual clock with its own temporary data folder and preference store, for tests of
// game code. Scenes are built with Build(); frames run with Frames().
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/audio/haptics.h"
#include "engine/core/engine.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "tests/support/temp_folder.h"

namespace testsupport {

class GameFixture : public ::testing::Test {
protected:
    GameFixture() {
        previousFolder_ = engine::DataFolder::Current().Path();
        engine::DataFolder::Current().SetPath(temp_.Path());
        previousPrefs_ = engine::Preferences::SetCurrent(std::make_shared<engine::Preferences>(engine::DataFolder(temp_.Path())));
        engine::Screen::Reset();
        engine::RenderSettings::Reset();
        engine::AudioListener::Reset();
        engine::Haptics::Clear();
        engine_ = std::make_unique<engine::Engine>();
    }
    ~GameFixture() override {
        engine_.reset();
        engine::Preferences::SetCurrent(previousPrefs_);
        engine::DataFolder::Current().SetPath(previousFolder_);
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
    void ReopenPreferences() {
        engine::Preferences::Current().Save();
        engine::Preferences::SetCurrent(std::make_shared<engine::Preferences>(engine::DataFolder(temp_.Path())));
    }
    engine::Engine& Eng() { return *engine_; }
    engine::Preferences& Prefs() { return engine::Preferences::Current(); }
    const std::filesystem::path& DataPath() const { return temp_.Path(); }

private:
    TempFolder temp_;
    std::filesystem::path previousFolder_;
    std::shared_ptr<engine::Preferences> previousPrefs_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testsupport

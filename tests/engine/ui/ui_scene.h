#pragma once
// A fresh engine with one loaded scene built by the test, and the display record at its defaults.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/engine.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen.h"

namespace enginetest {

class UiScene : public ::testing::Test {
protected:
    UiScene() {
        engine::Screen::Reset();
        engine::RenderSettings::Reset();
    }
    ~UiScene() override {
        engine::Screen::Reset();
        engine::RenderSettings::Reset();
    }
    void Build(std::function<void()> builder) {
        engine_.Scenes().Register(0, "Test", std::move(builder));
        engine_.Scenes().LoadSceneNow(0);
    }
    void Frame() { engine_.RunFrame(1.0 / 60.0); }

    engine::Engine engine_;
};

}  // namespace enginetest

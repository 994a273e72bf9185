#pragma once
// A fresh engine with one loaded scene built by the test; its display record starts at the defaults.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/engine.h"

namespace enginetest {

class UiScene : public ::testing::Test {
protected:
    void Build(std::function<void()> builder) {
        engine_.Scenes().Register(0, "Test", std::move(builder));
        engine_.Scenes().LoadSceneNow(0);
    }
    void Frame() { engine_.RunFrame(1.0 / 60.0); }

    engine::Engine engine_;
};

}  // namespace enginetest

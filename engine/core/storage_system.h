#pragma once
// Keeps the run's preferences on disk at the moments a phone may end the game without warning: each time the
// game is paused, and at quit. The engine plugs one in as its first system, so every run has it; a system that
// writes preferences in its own pause or quit hook runs after it and saves what it wrote itself.
#include "engine/core/engine_system.h"

namespace engine {

class RunStorage;

class StorageSystem final : public EngineSystem {
public:
    explicit StorageSystem(RunStorage& storage) : storage_(storage) {}

    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    RunStorage& storage_;
};

}  // namespace engine

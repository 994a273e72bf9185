#pragma once
// The frame's time bookkeeping, owned by the engine and read through Time.
#include <cstdint>

namespace engine {

struct TimeState {
    double time = 0;             // scaled game time
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    double fixedTime = 0;
    float deltaTime = 0;         // scaled frame delta
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;
    uint64_t frameCount = 0;
    uint64_t fixedStepCount = 0;
    int targetFrameRate = -1;
    bool inFixedStep = false;
};

}  // namespace engine

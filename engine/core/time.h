#pragma once
// Read access to the current engine's time, for game code.
#include <cstdint>

#include "engine/core/time_state.h"

namespace engine {

class Time {
public:
    // The frame delta; inside a fixed step, the fixed delta.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static double GameTime();
    static double UnscaledTime();
    static double RealtimeSinceStartup();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static uint64_t FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    // Wall clock, from the engine's injectable clock.
    static int64_t UnixMillis();
    static int64_t UtcOffsetSeconds();
};

}  // namespace engine

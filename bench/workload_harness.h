#pragma once
// What world_workload and bare_bullet_workload share: their arguments (CREATURES FRAMES), the tally of what
// the world saw, and the timing of the frames after one second of warm-up.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include <time.h>

namespace workload {

constexpr int kWarmUpFrames = 60;

struct Tally {
    long long enters = 0;
    long long exits = 0;
    long long groundHits = 0;
    long long creaturesNear = 0;
};

struct Arguments {
    int creatures = 0;
    int frames = 0;
};

// The arguments, or nothing (after a usage line on stderr) when they are not CREATURES >= 0 and FRAMES > 0.
inline std::optional<Arguments> ParseArguments(int argc, char** argv, const char* program) {
    if (argc == 3) {
        const Arguments arguments{std::atoi(argv[1]), std::atoi(argv[2])};
        if (arguments.creatures >= 0 && arguments.frames > 0) return arguments;
    }
    std::fprintf(stderr, "usage: %s CREATURES FRAMES\n", program);
    return std::nullopt;
}

// Microseconds per timed frame: of the wall clock, and of the processor (which leaves out the waits of a
// loaded machine).
struct FrameTimes {
    double wall = 0;
    double processor = 0;
};

inline double ProcessorMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// Runs `frame` for the warm-up and then `frames` times, timing the latter.
template <typename Frame>
FrameTimes TimeFrames(int frames, Frame&& frame) {
    for (int i = 0; i < kWarmUpFrames; ++i) frame();
    const double processorStart = ProcessorMicroseconds();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) frame();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return {std::chrono::duration<double, std::micro>(elapsed).count() / frames,
            (ProcessorMicroseconds() - processorStart) / frames};
}

// "<what>: creatures N, frames F: W us per frame (P us of processor time)".
inline void PrintTimes(const char* what, const Arguments& arguments, const FrameTimes& times) {
    std::printf("%screatures %d, frames %d: %.1f us per frame (%.1f us of processor time)\n", what,
                arguments.creatures, arguments.frames, times.wall, times.processor);
}

inline void PrintTally(const Tally& tally) {
    std::printf("zone enters %lld, exits %lld; ground hits %lld; creatures near the player %lld\n", tally.enters,
                tally.exits, tally.groundHits, tally.creaturesNear);
}

}  // namespace workload

#pragma once
// A standard-library generator made for one call and seeded from the clock, for the helpers that do not draw
// from the engine's seeded source.
#include <chrono>
#include <cstddef>
#include <random>

namespace studio {

class CallRandom {
public:
    CallRandom() : generator_(static_cast<std::mt19937::result_type>(
                       std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

    // An integer in [0, n); n must be positive.
    std::size_t Below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(generator_); }
    // A real in [0, 1).
    double Unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(generator_); }

private:
    std::mt19937 generator_;
};

}  // namespace studio

/*
 * Blends four corner gradients into smooth noise over a grid of unit cells. PerlinNoise finds the
 * cell, hashes its corners through a permutation table built once at start-up, and interpolates
 * their gradients first along x, then along y. The table is constant afterwards, so calls share no
 * changing state.
 */
#include "engine/math/perlin_noise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace engine::mathf {
namespace {

// A fixed shuffle of 0..255 (a linear congruential walk), doubled so that lookups need no wrap.
std::array<uint8_t, 512> MakePermutation() {
    std::array<uint8_t, 256> p{};
    for (int i = 0; i < 256; ++i) p[static_cast<std::size_t>(i)] = static_cast<uint8_t>(i);
    // The fixed start value and step constants determine the table; changing them changes the
    // noise.
    uint32_t state = 0x9E3779B9u;
    for (int i = 255; i > 0; --i) {
        state = state * 1664525u + 1013904223u;
        // Swaps with a slot in 0..i, so p stays a permutation. The shift drops the low bits, which
        // vary least in such generators.
        std::swap(p[static_cast<std::size_t>(i)], p[(state >> 8) % static_cast<uint32_t>(i + 1)]);
    }
    std::array<uint8_t, 512> doubled{};
    for (std::size_t i = 0; i < 512; ++i) doubled[i] = p[i & 255];
    return doubled;
}

const std::array<uint8_t, 512> kPermutation = MakePermutation();

// Slope and curvature are zero at 0 and 1, so neighbouring cells join without creases.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

// Dot product of one of eight unit-ish gradients with (x, y).
float Gradient(uint8_t hash, float x, float y) {
    switch (hash & 7) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x;
        case 5: return -x;
        case 6: return y;
        default: return -y;
    }
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

float PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    // The mask also wraps negative cells: -1 becomes 255.
    const int xi = static_cast<int>(static_cast<int64_t>(fx) & 255);
    const int yi = static_cast<int>(static_cast<int64_t>(fy) & 255);
    x -= fx;
    y -= fy;
    const float u = Fade(x);
    const float v = Fade(y);
    const auto& p = kPermutation;
    // The largest index used below is 255 + 255 + 1 = 511, the table's last slot.
    const uint8_t aa = p[static_cast<std::size_t>(p[static_cast<std::size_t>(xi)] + yi)];
    const uint8_t ab = p[static_cast<std::size_t>(p[static_cast<std::size_t>(xi)] + yi + 1)];
    const uint8_t ba = p[static_cast<std::size_t>(p[static_cast<std::size_t>(xi + 1)] + yi)];
    const uint8_t bb = p[static_cast<std::size_t>(p[static_cast<std::size_t>(xi + 1)] + yi + 1)];
    // Offsets are measured from each corner, hence x - 1 for the right-hand ones.
    const float bottom = Lerp(Gradient(aa, x, y), Gradient(ba, x - 1, y), u);
    const float top = Lerp(Gradient(ab, x, y - 1), Gradient(bb, x - 1, y - 1), u);
    // The raw value lies within [-1, 1]; mapped onto [0, 1].
    return std::clamp((Lerp(bottom, top, v) + 1.0f) * 0.5f, 0.0f, 1.0f);
}

}  // namespace engine::mathf

/*
 * Turns a pair of 64-bit state words into uniform integers, floats, points and rotations. Seed
 * fills the state, NextUInt64 advances it, and the other draws reach NextUInt64 through Below,
 * which redraws biased values. Because Below and the shape methods loop until a candidate fits,
 * one call may consume several raw draws, so a result depends on the whole sequence of calls since
 * the last Seed.
 */
#include "engine/math/random.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Advances the caller's state, so two calls on one mixer give two different words, even for seed
// 0.
uint64_t SplitMix64(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

constexpr uint64_t kValueSteps = uint64_t{1} << 24;  // Value() takes one of 2^24 + 1 evenly spaced values

}  // namespace

Random& Random::Default() {
  static Random instance;
  return instance;
}

void Random::Seed(uint32_t seed) {
  uint64_t mixer = seed;
  state0_ = SplitMix64(mixer);
  state1_ = SplitMix64(mixer);
  if (state0_ == 0 && state1_ == 0) state1_ = 1;  // the all-zero state would repeat forever
}

uint64_t Random::NextUInt64() {
  uint64_t s1 = state0_;
  const uint64_t s0 = state1_;
  const uint64_t result = s0 + s1;
  state0_ = s0;
  s1 ^= s1 << 23;
  state1_ = s1 ^ s0 ^ (s1 >> 18) ^ (s0 >> 5);
  return result;
}

// The threshold is 2^64 mod bound. For bound 10 it is 6, so raw values 0 to 5 are redrawn and the
// number of accepted values is a multiple of 10.
uint64_t Random::Below(uint64_t bound) {
  // Reject the low values that would make some residues more likely than others.
  const uint64_t threshold = (0 - bound) % bound;
  for (;;) {
    const uint64_t bits = NextUInt64();
    if (bits >= threshold) return bits % bound;
  }
}

// The + 1 lets 1.0 come out; 2^24 still converts to float exactly.
float Random::Value() { return static_cast<float>(Below(kValueSteps + 1)) / static_cast<float>(kValueSteps); }

float Random::Range(float min, float max) {
  const float t = Value();
  const float result = min * (1.0f - t) + max * t;
  // Rounding in the blend may step just past an end; std::clamp needs its bounds in ascending
  // order.
  return std::clamp(result, std::min(min, max), std::max(min, max));
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first because INT_MIN to INT_MAX spans 4294967295, too much for int.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(Below(span)));
}

float Random::Symmetric() { return Range(-1.0f, 1.0f); }

Vector3 Random::InsideUnitSphere() {
  // About 52% of the points in the cube fall inside the sphere, so two tries are typical.
  for (;;) {
    const Vector3 point(Symmetric(), Symmetric(), Symmetric());
    if (point.SqrMagnitude() <= 1.0f) return point;
  }
}

Vector2 Random::InsideUnitCircle() {
  for (;;) {
    const Vector2 point(Symmetric(), Symmetric());
    if (point.SqrMagnitude() <= 1.0f) return point;
  }
}

Vector3 Random::OnUnitSphere() {
  for (;;) {
    const Vector3 point(Symmetric(), Symmetric(), Symmetric());
    const float sqrLength = point.SqrMagnitude();
    // Points too near the centre have no reliable direction.
    if (sqrLength > 1e-4f && sqrLength <= 1.0f) return point / std::sqrt(sqrLength);
  }
}

Quaternion Random::Rotation() {
  // Uniform over rotations: a uniformly random unit quaternion from three uniform numbers.
  const double u1 = Value();
  const double u2 = Value() * 2.0 * 3.14159265358979323846;
  const double u3 = Value() * 2.0 * 3.14159265358979323846;
  // The squares of a and b sum to 1, so the four parts already have unit length up to rounding.
  const double a = std::sqrt(1.0 - u1);
  const double b = std::sqrt(u1);
  return Quaternion(static_cast<float>(a * std::sin(u2)), static_cast<float>(a * std::cos(u2)),
                    static_cast<float>(b * std::sin(u3)), static_cast<float>(b * std::cos(u3)))
      .Normalized();
}

}  // namespace engine

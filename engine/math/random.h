#pragma once

#include <cstdint>

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

// Seedable pseudo-random source (xorshift128+, seeded through splitmix64). The same seed gives the same
// sequence on every platform and library version: no standard distributions are involved.
//
// Game code draws from Random::Default(), which starts from a fixed seed so that headless runs repeat; the app
// reseeds it at start-up. Tests make their own instances. Not thread-safe: use it from the main thread.
class Random {
 public:
  static constexpr uint32_t kDefaultSeed = 0x5EEDu;

  explicit Random(uint32_t seed = kDefaultSeed) { Seed(seed); }

  static Random& Default();

  void Seed(uint32_t seed);

  // Uniform 64 random bits.
  uint64_t NextUInt64();
  // Uniform in [0, 1], both ends included (on a grid of 2^-24).
  float Value();
  // Uniform in [min, max], both ends included; the arguments may come in either order.
  float Range(float min, float max);
  // Uniform in [min, max), the upper end excluded; min when max <= min.
  int Range(int min, int max);
  // Uniform point inside (or on) the unit sphere / unit circle.
  Vector3 InsideUnitSphere();
  Vector2 InsideUnitCircle();
  // Uniform direction: a point on the unit sphere.
  Vector3 OnUnitSphere();
  // Uniformly distributed rotation.
  Quaternion Rotation();

 private:
  // Uniform in [0, bound) without modulo bias; bound must be positive.
  uint64_t Below(uint64_t bound);
  // Uniform in [-1, 1].
  float Symmetric();

  uint64_t state0_ = 0;
  uint64_t state1_ = 0;
};

}  // namespace engine

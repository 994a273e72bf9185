/*
 * Computes blending, wrapping, angle, smoothing and rounding results from a few small building
 * blocks. The angle functions reduce to Repeat through DeltaAngle, which picks the short way
 * round, and then take ordinary linear steps. The integer conversions round in double first and
 * then pass through one saturating cast. Nothing is kept between calls: the speed SmoothDamp needs
 * lives in the caller's currentVelocity, to be handed back on the next step.
 */
#include "engine/math/mathf.h"

#include <algorithm>
#include <cmath>

namespace engine::mathf {
namespace {

// Exact bounds of int64_t as doubles: -2^63 is representable, 2^63 is the first value past the top.
constexpr double kInt64Low = -9223372036854775808.0;
constexpr double kInt64HighExclusive = 9223372036854775808.0;

// Casting a double outside the int64_t range is undefined in C++, so the cast runs only after the
// tests. NaN goes first because it would fail both range comparisons.
int64_t SaturatingToInt64(double wholeValue) {
  if (std::isnan(wholeValue)) return 0;
  if (wholeValue >= kInt64HighExclusive) return std::numeric_limits<int64_t>::max();
  if (wholeValue < kInt64Low) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(wholeValue);
}

}  // namespace

float Clamp(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

int Clamp(int value, int min, int max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

int64_t Clamp(int64_t value, int64_t min, int64_t max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float InverseLerp(float a, float b, float value) {
  // Avoids 0 / 0. A descending range works too: (10, 0, 2.5) gives -7.5 / -10 = 0.75.
  if (a == b) return 0.0f;
  return Clamp01((value - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

float Repeat(float t, float length) {
  if (!(length > 0.0f)) return 0.0f;
  // Rounding down makes negative t wrap upwards: -30 with length 360 gives -30 + 360 = 330. The
  // clamp absorbs rounding error at the ends.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
  // One period is there and back: with length 3, t = 4 stays 4 in [0, 6] and folds to 3 - |4 - 3|
  // = 2.
  t = Repeat(t, length * 2.0f);
  return length - std::abs(t - length);
}

float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  // More than half a turn is shorter the other way: 10 to 350 gives 340, hence -20. Exactly 180
  // stays positive.
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  // Returns target as given when the step more than covers the gap. At equality the next line
  // returns the unwrapped sum: from 350 to 10 with maxDelta 20 gives 370.
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
  // Without elapsed time nothing moves; the overshoot guard below would otherwise divide by zero.
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Rational approximation of exp(-x). It stays between 0 and 1 for positive x, so a long frame
  // cannot make the spring blow up.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  const float originalTarget = target;
  const float maxChange = maxSpeed * smoothTime;
  const float change = Clamp(current - target, -maxChange, maxChange);
  // The spring pulls towards a goal at most maxChange away, which limits the speed; the real
  // target is kept for the overshoot test.
  target = current - change;

  const float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;

  // Never pass the real target: stop on it instead.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    currentVelocity = 0.0f;
  }
  return output;
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  const Vector3 originalTarget = target;
  const float maxChange = maxSpeed * smoothTime;
  const Vector3 change = Vector3::ClampMagnitude(current - target, maxChange);
  target = current - change;

  const Vector3 temp = (currentVelocity + change * omega) * deltaTime;
  currentVelocity = (currentVelocity - temp * omega) * decay;
  Vector3 output = target + (change + temp) * decay;

  // A positive dot product means output lies beyond the target along the direction of travel, the
  // vector form of the scalar overshoot test.
  if (Vector3::Dot(originalTarget - current, output - originalTarget) > 0.0f) {
    output = originalTarget;
    currentVelocity = Vector3::Zero();
  }
  return output;
}

bool Approximately(float a, float b) {
  // The absolute floor matters near zero: without it, comparing 0 with 0 would test 0 < 0 and
  // fail.
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Epsilon * 8.0f);
}

float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

double RoundHalfToEven(double value) {
  if (!std::isfinite(value)) return value;
  const double lower = std::floor(value);
  const double fraction = value - lower;  // exact for doubles
  double result = lower;
  if (fraction > 0.5) {
    result = lower + 1.0;
  } else if (fraction == 0.5) {
    // Parity decides a tie: 2.5 has lower 2 and stays, while -2.5 has lower -3 and moves up to -2.
    result = std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
  }
  // Keeps the sign of a zero result, so -0.3 rounds to -0.0.
  return result == 0.0 ? std::copysign(0.0, value) : result;
}

int64_t RoundToInt(double value) { return SaturatingToInt64(RoundHalfToEven(value)); }

int64_t FloorToInt(double value) { return SaturatingToInt64(std::floor(value)); }

int64_t CeilToInt(double value) { return SaturatingToInt64(std::ceil(value)); }

float Round(float value) { return static_cast<float>(RoundHalfToEven(value)); }

}  // namespace engine::mathf

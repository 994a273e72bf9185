#pragma once

#include <cstdint>
#include <limits>

#include "engine/math/vector3.h"

// Scalar helpers of game maths, as free functions in engine::mathf. Angles are in degrees unless a name says
// otherwise. Every integer conversion returns int64_t and saturates instead of overflowing: values above the
// int64_t range give INT64_MAX, values below it INT64_MIN, and NaN gives 0.
namespace engine::mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// Smallest positive float (denormal), the tolerance floor of Approximately().
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

// Clamp tolerates min > max by returning min for values below min and max for values above max, min first.
float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
int64_t Clamp(int64_t value, int64_t min, int64_t max);
float Clamp01(float value);

float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float value);
// Steps at most maxDelta towards target and lands exactly on it.
float MoveTowards(float current, float target, float maxDelta);
// Hermite ease between from and to, t clamped to [0, 1].
float SmoothStep(float from, float to, float t);

// Wraps t into [0, length]; 0 when length is not positive.
float Repeat(float t, float length);
// Goes back and forth between 0 and length.
float PingPong(float t, float length);
// Shortest signed difference target - current in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
// Lerp that takes the shorter way round the circle, t clamped to [0, 1].
float LerpAngle(float a, float b, float t);
// MoveTowards on the circle: never overshoots and lands on an angle equivalent to target.
float MoveTowardsAngle(float current, float target, float maxDelta);

// Critically damped spring towards target, reaching it in roughly smoothTime seconds, moving no faster than
// maxSpeed. currentVelocity is the caller's state between calls. A deltaTime of 0 (or less) changes nothing.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime);
// The same on vectors; maxSpeed limits the length of the move.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime, float maxSpeed,
                   float deltaTime);

// True when a and b are equal up to relative 1e-6 (with a tiny absolute floor).
bool Approximately(float a, float b);
// 1 for zero and positive values, -1 for negative ones.
float Sign(float value);

// Nearest whole number, ties to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). NaN and infinities pass
// through unchanged. Independent of the floating-point rounding mode.
double RoundHalfToEven(double value);
// RoundHalfToEven, FloorToInt and CeilToInt as integers, saturating as described above.
int64_t RoundToInt(double value);
int64_t FloorToInt(double value);
int64_t CeilToInt(double value);
float Round(float value);

}  // namespace engine::mathf

/*
 * Turns linear progress into eased progress with stateless functions. In each family the Out curve
 * is the In curve turned around, 1 - In(1 - x), and the InOut curve eases in below 0.5 and out
 * from there, with both halves meeting at 0.5. Input is not clamped, so callers should keep x
 * within 0..1.
 */
#include "library/easing.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace studio {

namespace {
constexpr float kPi = engine::mathf::PI;
constexpr float kC1 = 1.70158f;
constexpr float kC2 = kC1 * 1.525f;
// One more than kC1, so that EaseInBack(1) = kC3 - kC1 = 1.
constexpr float kC3 = kC1 + 1.0f;
// Multiplied by 10x in the elastic curves, this gives one full swing per 0.3 of progress; kC5 with
// 20x gives one per 0.225.
constexpr float kC4 = 2.0f * kPi / 3.0f;
constexpr float kC5 = 2.0f * kPi / 4.5f;
constexpr float kBounceK = 7.5625f;
constexpr float kBounceD = 2.75f;

float Pow(float base, float exponent) { return std::pow(base, exponent); }
}  // namespace

float Easing::EaseLinear(float x) { return x; }

float Easing::EaseInSine(float x) { return 1.0f - std::cos(x * kPi / 2.0f); }
float Easing::EaseOutSine(float x) { return std::sin(x * kPi / 2.0f); }
float Easing::EaseInOutSine(float x) { return -(std::cos(kPi * x) - 1.0f) / 2.0f; }

float Easing::EaseInQuad(float x) { return x * x; }
float Easing::EaseOutQuad(float x) { return 1.0f - (1.0f - x) * (1.0f - x); }
// The factor 2 makes the first half reach 0.5 at x = 0.5; the higher powers use 4, 8 and 16 for
// the same reason. Here 0.25 gives 0.125 and 0.75 gives 0.875.
float Easing::EaseInOutQuad(float x) { return x < 0.5f ? 2.0f * x * x : 1.0f - Pow(-2.0f * x + 2.0f, 2.0f) / 2.0f; }

float Easing::EaseInCubic(float x) { return x * x * x; }
float Easing::EaseOutCubic(float x) { return 1.0f - Pow(1.0f - x, 3.0f); }
float Easing::EaseInOutCubic(float x) {
    return x < 0.5f ? 4.0f * x * x * x : 1.0f - Pow(-2.0f * x + 2.0f, 3.0f) / 2.0f;
}

float Easing::EaseInQuart(float x) { return x * x * x * x; }
float Easing::EaseOutQuart(float x) { return 1.0f - Pow(1.0f - x, 4.0f); }
float Easing::EaseInOutQuart(float x) {
    return x < 0.5f ? 8.0f * x * x * x * x : 1.0f - Pow(-2.0f * x + 2.0f, 4.0f) / 2.0f;
}

float Easing::EaseInQuint(float x) { return x * x * x * x * x; }
float Easing::EaseOutQuint(float x) { return 1.0f - Pow(1.0f - x, 5.0f); }
float Easing::EaseInOutQuint(float x) {
    return x < 0.5f ? 16.0f * x * x * x * x * x : 1.0f - Pow(-2.0f * x + 2.0f, 5.0f) / 2.0f;
}

// The power alone would give 2^-10, about 0.001, at 0, so the end point is returned exactly;
// EaseOutExpo does the same at 1.
float Easing::EaseInExpo(float x) { return x == 0.0f ? 0.0f : Pow(2.0f, 10.0f * x - 10.0f); }
float Easing::EaseOutExpo(float x) { return x == 1.0f ? 1.0f : 1.0f - Pow(2.0f, -10.0f * x); }
float Easing::EaseInOutExpo(float x) {
    if (x == 0.0f) return 0.0f;
    if (x == 1.0f) return 1.0f;
    return x < 0.5f ? Pow(2.0f, 20.0f * x - 10.0f) / 2.0f : (2.0f - Pow(2.0f, -20.0f * x + 10.0f)) / 2.0f;
}

// For x above 1 the root's argument turns negative and the result is NaN; EaseOutCirc has the same
// limit below 0.
float Easing::EaseInCirc(float x) { return 1.0f - std::sqrt(1.0f - Pow(x, 2.0f)); }
float Easing::EaseOutCirc(float x) { return std::sqrt(1.0f - Pow(x - 1.0f, 2.0f)); }
float Easing::EaseInOutCirc(float x) {
    return x < 0.5f ? (1.0f - std::sqrt(1.0f - Pow(2.0f * x, 2.0f))) / 2.0f
                    : (std::sqrt(1.0f - Pow(-2.0f * x + 2.0f, 2.0f)) + 1.0f) / 2.0f;
}

// Dips below 0 before rising: 0.5 gives about -0.088.
float Easing::EaseInBack(float x) { return kC3 * x * x * x - kC1 * x * x; }
float Easing::EaseOutBack(float x) { return 1.0f + kC3 * Pow(x - 1.0f, 3.0f) + kC1 * Pow(x - 1.0f, 2.0f); }
float Easing::EaseInOutBack(float x) {
    return x < 0.5f ? (Pow(2.0f * x, 2.0f) * ((kC2 + 1.0f) * 2.0f * x - kC2)) / 2.0f
                    : (Pow(2.0f * x - 2.0f, 2.0f) * ((kC2 + 1.0f) * (x * 2.0f - 2.0f) + kC2) + 2.0f) / 2.0f;
}

float Easing::EaseInElastic(float x) {
    if (x == 0.0f) return 0.0f;
    if (x == 1.0f) return 1.0f;
    return -Pow(2.0f, 10.0f * x - 10.0f) * std::sin((x * 10.0f - 10.75f) * kC4);
}
float Easing::EaseOutElastic(float x) {
    if (x == 0.0f) return 0.0f;
    if (x == 1.0f) return 1.0f;
    return Pow(2.0f, -10.0f * x) * std::sin((x * 10.0f - 0.75f) * kC4) + 1.0f;
}
float Easing::EaseInOutElastic(float x) {
    if (x == 0.0f) return 0.0f;
    if (x == 1.0f) return 1.0f;
    return x < 0.5f ? -(Pow(2.0f, 20.0f * x - 10.0f) * std::sin((20.0f * x - 11.125f) * kC5)) / 2.0f
                    : (Pow(2.0f, -20.0f * x + 10.0f) * std::sin((20.0f * x - 11.125f) * kC5)) / 2.0f + 1.0f;
}

float Easing::EaseInBounce(float x) { return 1.0f - EaseOutBounce(1.0f - x); }
// Four parabolas of equal steepness, each shifted to its own low point and raised by its offset,
// so neighbours meet at 1. For x = 0.5 the second applies: 0.5 - 1.5 / 2.75 is about -0.045, and
// the result is 0.765625.
float Easing::EaseOutBounce(float x) {
    if (x < 1.0f / kBounceD) return kBounceK * x * x;
    if (x < 2.0f / kBounceD) {
        x -= 1.5f / kBounceD;
        return kBounceK * x * x + 0.75f;
    }
    if (x < 2.5f / kBounceD) {
        x -= 2.25f / kBounceD;
        return kBounceK * x * x + 0.9375f;
    }
    x -= 2.625f / kBounceD;
    return kBounceK * x * x + 0.984375f;
}
float Easing::EaseInOutBounce(float x) {
    // Each half rescales x to 0..1 for EaseOutBounce: 0.25 gives (1 - 0.765625) / 2, about 0.117,
    // and 0.75 gives about 0.883.
    return x < 0.5f ? (1.0f - EaseOutBounce(1.0f - 2.0f * x)) / 2.0f : (1.0f + EaseOutBounce(2.0f * x - 1.0f)) / 2.0f;
}

}  // namespace studio

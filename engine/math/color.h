/*
 * Carries a colour as four plain floats and derives other colours from it by value: the factories,
 * operators and blends return a new Color and leave their operands as they were. Alpha takes part
 * in the arithmetic like the other channels, so adding two opaque colours gives alpha 2. Range
 * limits apply at two entry points, the byte values in FromBytes and the weight t in Lerp.
 */
#pragma once

#include <algorithm>
#include <ostream>

#include "engine/math/vector4.h"

namespace engine {

// Linear RGBA colour, components nominally in [0, 1] (not clamped: HDR values are kept). Equality is exact.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  // Alpha starts at 1, so a default Color is opaque black, equal to Black() and not to Clear().
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

  static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color Yellow() { return {1.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
  static constexpr Color Grey() { return Gray(); }

  // From 8-bit channels (0..255 each).
  static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
    // Clamping comes before the division, so (300, 51, -5) gives red 1, green 0.2 and blue 0.
    // Dividing by 255 makes a full byte exactly 1.
    return {std::clamp(red, 0, 255) / 255.0f, std::clamp(green, 0, 255) / 255.0f,
            std::clamp(blue, 0, 255) / 255.0f, std::clamp(alpha, 0, 255) / 255.0f};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Vector4 ToVector4() const { return {r, g, b, a}; }

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
  constexpr bool operator==(const Color&) const = default;

  // A t outside [0, 1] extrapolates: a channel going from 0.2 to 0.6 reaches 0.8 at t = 1.5.
  static constexpr Color LerpUnclamped(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
  }
  static constexpr Color Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, std::clamp(t, 0.0f, 1.0f));
  }
};

constexpr Color operator*(float s, Color c) { return c * s; }

inline std::ostream& operator<<(std::ostream& out, Color c) {
  return out << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

}  // namespace engine

#pragma once

#include <algorithm>
#include <ostream>

#include "engine/math/vector2.h"

namespace engine {

// Axis-aligned 2D rectangle given by its corner (x, y) and its size. Min() is the corner, Max() the corner plus
// the size; Contains() also works for a negative width or height.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float xValue, float yValue, float widthValue, float heightValue)
      : x(xValue), y(yValue), width(widthValue), height(heightValue) {}
  constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

  static constexpr Rect MinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  constexpr Vector2 Position() const { return {x, y}; }
  constexpr Vector2 Size() const { return {width, height}; }
  constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr Vector2 Min() const { return {x, y}; }
  constexpr Vector2 Max() const { return {x + width, y + height}; }

  // Inclusive of the low edges, exclusive of the high edges, so that tiled rects never both claim a point.
  constexpr bool Contains(Vector2 point) const {
    const float left = std::min(x, x + width);
    const float right = std::max(x, x + width);
    const float bottom = std::min(y, y + height);
    const float top = std::max(y, y + height);
    return point.x >= left && point.x < right && point.y >= bottom && point.y < top;
  }
  constexpr bool Overlaps(const Rect& o) const {
    return o.Max().x > Min().x && o.Min().x < Max().x && o.Max().y > Min().y && o.Min().y < Max().y;
  }

  constexpr bool operator==(const Rect&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << "(x:" << r.x << ", y:" << r.y << ", width:" << r.width << ", height:" << r.height << ')';
}

}  // namespace engine

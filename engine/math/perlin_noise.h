#pragma once
// Two-dimensional gradient noise: smooth, repeating every 256 units, 0.5 at every whole-number point, and
// within [0, 1]. The same input gives the same value on every platform.
namespace engine::mathf {

float PerlinNoise(float x, float y);

}  // namespace engine::mathf

#pragma once
// One offscreen window with its GL context for the whole test program (SDL's offscreen driver, Mesa's software
// renderer), and pixel checks with a colour tolerance.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/color.h"
#include "view/png_writer.h"
#include "view/sdl_window.h"

namespace viewtest {

constexpr int kWidth = 180;
constexpr int kHeight = 320;

// The window, opened on first use; null (the test skips) when the offscreen driver has no GL.
inline view::SdlWindow* Window() {
    static std::string error;
    static std::unique_ptr<view::SdlWindow> window = [] {
        view::WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.offscreen = true;
        return view::SdlWindow::Open(options, error);
    }();
    if (!window) ADD_FAILURE() << "no offscreen window: " << error;
    return window.get();
}

using Pixel = std::array<std::uint8_t, 4>;

// Whether `pixel` shows `color` lit by some amount: the same hue and mix of channels, brightness aside.
inline bool ShowsColor(const Pixel& pixel, const engine::Color& color, float tolerance = 0.12f) {
    const float p[3] = {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f};
    const float c[3] = {color.r, color.g, color.b};
    const float pm = std::max({p[0], p[1], p[2]});
    const float cm = std::max({c[0], c[1], c[2]});
    if (pm < 0.05f || cm <= 0.0f) return false;
    for (int i = 0; i < 3; ++i)
        if (std::abs(p[i] / pm - c[i] / cm) > tolerance) return false;
    return true;
}

// Whether `pixel` is `color` itself, within a tolerance per channel.
inline bool IsColor(const Pixel& pixel, const engine::Color& color, int tolerance = 6) {
    const float c[3] = {color.r, color.g, color.b};
    for (int i = 0; i < 3; ++i)
        if (std::abs(static_cast<int>(pixel[static_cast<std::size_t>(i)]) - static_cast<int>(std::lround(c[i] * 255.0f))) >
            tolerance)
            return false;
    return true;
}

inline std::string Describe(const Pixel& p) {
    return "(" + std::to_string(p[0]) + ", " + std::to_string(p[1]) + ", " + std::to_string(p[2]) + ")";
}

}  // namespace viewtest

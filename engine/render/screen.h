#pragma once
// The display record: size in pixels, orientation, safe area, refresh rate and whether the device is mobile.
// The app (or a test) writes it; game code, canvases and cameras read it. Each engine keeps its own (in its
// services), which starts at the defaults: a 1080 x 1920 portrait screen, all of it safe, not mobile, redrawn
// at 60 Hz.
#include "engine/math/rect.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

struct Screen {
    int width = 1080;
    int height = 1920;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    // The part of the screen clear of notches and rounded corners, in pixels from the bottom left.
    Rect safeArea{0.0f, 0.0f, 1080.0f, 1920.0f};
    bool isMobile = false;
    float dpi = 160.0f;
    // How often the display redraws, in hertz.
    int refreshRate = 60;

    // Changes the size; the whole screen becomes the safe area and the orientation follows the shape
    // (portrait when at least as tall as wide). Sizes below 1 are taken as 1.
    void SetResolution(int widthPixels, int heightPixels);
    // Width over height.
    float Aspect() const;

    // The running engine's screen.
    static Screen& Current();
};

}  // namespace engine

/*
 * Keeps size, safe area and orientation in step when the resolution changes.
 */
#include "engine/render/screen.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace engine {

void Screen::SetResolution(int widthPixels, int heightPixels) {
    width = std::max(widthPixels, 1);
    height = std::max(heightPixels, 1);
    safeArea = Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
    // An earlier PortraitUpsideDown or LandscapeRight is lost here.
    orientation = height >= width ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

// The fields are public, so a zero can bypass SetResolution; 1 then avoids dividing by zero.
float Screen::Aspect() const {
    return height > 0 && width > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
}

Screen& Screen::Current() { return Engine::Current().Services().Get<Screen>(); }

}  // namespace engine

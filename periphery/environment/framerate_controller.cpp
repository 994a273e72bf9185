/*
 * Sums the rate of each frame and, when the interval runs out, shows the sum divided by the frame
 * count and starts over. While showFps is off, the counters stand still.
 */
#include "periphery/environment/framerate_controller.h"

#include <string>

#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/text/number_format.h"
#include "engine/ui/text.h"

namespace gameplay {

void FramerateController::OnStart() {
    if (engine::Text* label = screenRefreshRatio.Get())
        label->SetText("ScreenRefreshRateRatio: " + std::to_string(engine::Screen::Current().refreshRate));
    timeleft = updateInterval;
}

void FramerateController::OnFrame() {
    if (!showFps) return;
    const float dt = engine::Time::UnscaledDeltaTime();
    // A frame that took no time has no rate.
    if (dt <= 0.0f) return;
    timeleft -= dt;
    // This averages rates, not time: frames of 0.01 s and 0.04 s give (100 + 25) / 2 = 62.5.
    accum += 1.0f / dt;
    ++frames;
    if (timeleft > 0.0f) return;
    if (engine::Text* label = frameRateText.Get())
        label->SetText("Fps: " + engine::NumberFormat::Format(accum / static_cast<float>(frames), "F2"));
    accum = 0;
    frames = 0;
    timeleft = updateInterval;
}

}  // namespace gameplay

#pragma once
// Shows the mean frame rate over each update interval and, once, the screen's refresh rate. It counts real
// frame time, so pausing the game (time scale 0) neither stops nor breaks the count.
#include <cstdint>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Text;
}

namespace gameplay {

class FramerateController : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "FramerateController";

    engine::Ref<engine::Text> frameRateText;
    engine::Ref<engine::Text> screenRefreshRatio;
    float updateInterval = 1;
    float accum = 0;
    int64_t frames = 0;
    float timeleft = 0;
    bool showFps = false;
    int targetFrameRate = 0;  // not read

protected:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace gameplay

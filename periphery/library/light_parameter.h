#pragma once
// Blends a light's colour, intensity and range, each through its own list of values, endlessly: a channel
// runs from one entry to the next over its time, then on to the next pair, wrapping round to the first entry.
// With selectedIsFirst the light's own value at start becomes the first entry. A channel with too few entries
// is switched off with an error and the others keep running; a time that is not positive jumps to the next
// entry every frame (one error at start).
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/color.h"

namespace engine {
class Light;
}  // namespace engine

namespace studio {

class LightParameter : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "LightParameter";

    bool selectedIsFirst = false;
    bool modifyColor = false;
    std::vector<engine::Color> colors;
    float timeColor = 1;
    bool modifyIntensity = false;
    std::vector<float> intensities;
    float timeIntensity = 1;
    bool modifyRange = false;
    std::vector<float> ranges;
    float timeRange = 1;

    float countTimeColor = 0;
    float countTimeIntensity = 0;
    float countTimeRange = 0;
    engine::Color colorA, colorB;
    float intensityA = 0, intensityB = 0;
    float rangeA = 0, rangeB = 0;
    int colorIndex = 0;
    int intensityIndex = 0;
    int rangeIndex = 0;
    engine::Ref<engine::Light> lightComponent;

protected:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace studio

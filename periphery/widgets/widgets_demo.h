#pragma once
// Drives the progress displays for a look at them: the bar and the circle creep up and start over, the arrow
// keys step the dots back and forth.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace gameplay {

class ProgressBar;
class ProgressCircle;
class ProgressDots;

class WidgetsDemo : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "WidgetsDemo";
    static constexpr float kStep = 0.001f;

    engine::Ref<ProgressBar> progressBar;
    engine::Ref<ProgressCircle> progressCircle;
    engine::Ref<ProgressDots> progressDots;

protected:
    void OnFrame() override;
};

}  // namespace gameplay

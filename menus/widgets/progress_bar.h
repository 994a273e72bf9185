#pragma once
// A progress bar on a slider, with its fill image (the descendant "FillBackground") and an optional label (the
// descendant "Units"). The value runs from 0 up to 1, or from 1 down to 0 when reversed.
//
// Running (below 1, or above 0 when reversed) -> completed: the first write that reaches the end reports
// OnComplete once and draws nothing (the slider and label keep their last running values); a lower value makes
// it run again, without a second OnComplete until InitProgressBar.
#include <functional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/color.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace gameplay {

class ProgressBar : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ProgressBar";
    static constexpr std::string_view kFillName = "FillBackground";
    static constexpr std::string_view kUnitsName = "Units";

    std::function<void()> OnUpdate;    // after each redraw
    std::function<void()> OnComplete;  // once, on completion
    bool isReverse = false;
    engine::Color mainColor = engine::Color::White();
    engine::Color unitsColor = engine::Color::White();
    bool displayUnits = false;
    bool percentMode = false;
    engine::Ref<engine::Slider> m_slider;
    engine::Ref<engine::Image> m_iFillImage;
    engine::Ref<engine::Text> m_txtUnits;
    bool m_bIsCompleted = false;

    float fillValue() const { return m_fFillValue; }
    // Kept within 0..1, then redrawn.
    void SetFillValue(float value);
    // Colours, label visibility, and the start value (1 reversed, else 0); completion cleared.
    void InitProgressBar();
    void UpdateProgressBar();

protected:
    void OnWake() override;

private:
    float m_fFillValue = 0;
};

}  // namespace gameplay

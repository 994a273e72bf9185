#pragma once
// What the progress bar and the progress circle share: a value in 0..1, a fill image (the descendant
// "FillBackground") in the main colour, an optional label (the descendant "Units") in the units colour that shows
// the value with two decimals or as a whole percentage, and the redraw and completion callbacks.
//
// A redraw while running shows the value and calls OnUpdate; the first redraw once the end is reached calls
// OnComplete instead, and later ones at the end do nothing until InitProgressBar clears the completion.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/color.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace gameplay {

class ProgressDisplay : public engine::Component {
public:
    static constexpr std::string_view kFillName = "FillBackground";
    static constexpr std::string_view kUnitsName = "Units";

    std::function<void()> OnUpdate;    // after each redraw
    std::function<void()> OnComplete;  // once, on completion
    engine::Color mainColor = engine::Color::White();
    engine::Color unitsColor = engine::Color::White();
    bool displayUnits = false;
    bool percentMode = false;
    engine::Ref<engine::Image> m_iFillImage;
    engine::Ref<engine::Text> m_txtUnits;
    bool m_bIsCompleted = false;

    float fillValue() const { return m_fFillValue; }
    // Kept within 0..1, then redrawn.
    void SetFillValue(float value);
    virtual void InitProgressBar() = 0;
    virtual void UpdateProgressBar() = 0;

    // The label's text for a value: "0.42", or "42%" in percent mode.
    static std::string UnitsText(float value, bool percentMode);

protected:
    // Finds the fill image and the label; whether both were found.
    bool FindParts();
    // Colours and label visibility.
    void ApplyStyle();
    // Running: the label shows the value, then OnUpdate. Otherwise the completion, once.
    void Report(bool running);

    float m_fFillValue = 0;
};

}  // namespace gameplay

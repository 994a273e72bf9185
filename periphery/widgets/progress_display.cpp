/*
 * Holds the steps the bar and the circle share. SetFillValue stores the value and calls the
 * subclass's UpdateProgressBar, which draws it and tells Report whether it is still running;
 * Report then handles the label and callbacks. FindParts has to come before ApplyStyle, which
 * skips parts not yet found.
 */
#include "periphery/widgets/progress_display.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/text/number_format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "periphery/library/transform_deep_child_extension.h"

namespace gameplay {

std::string ProgressDisplay::UnitsText(float value, bool percentMode) {
    // 0.5 gives "50%" in percent mode and "0.50" otherwise.
    return percentMode ? engine::NumberFormat::Format(value * 100.0f, "F0") + "%"
                       : engine::NumberFormat::Format(value, "F2");
}

void ProgressDisplay::SetFillValue(float value) {
    m_fFillValue = std::clamp(value, 0.0f, 1.0f);
    UpdateProgressBar();
}

bool ProgressDisplay::FindParts() {
    using studio::TransformDeepChildExtension;
    engine::Transform* fill = TransformDeepChildExtension::FindDeepChildBreadth(&GetTransform(), kFillName);
    engine::Transform* units = TransformDeepChildExtension::FindDeepChildBreadth(&GetTransform(), kUnitsName);
    // Each part is stored on its own, so one that is found is still drawn when the other is
    // missing.
    m_iFillImage = fill ? fill->Owner().GetComponent<engine::Image>() : nullptr;
    m_txtUnits = units ? units->Owner().GetComponent<engine::Text>() : nullptr;
    return m_iFillImage && m_txtUnits;
}

void ProgressDisplay::ApplyStyle() {
    if (engine::Image* fill = m_iFillImage.Get()) fill->SetColor(mainColor);
    if (engine::Text* units = m_txtUnits.Get()) {
        units->SetColor(unitsColor);
        units->Owner()->SetActive(displayUnits);
    }
}

void ProgressDisplay::Report(bool running) {
    if (running) {
        if (engine::Text* units = m_txtUnits.Get()) units->SetText(UnitsText(m_fFillValue, percentMode));
        if (OnUpdate) OnUpdate();
    } else if (!m_bIsCompleted) {
        // Set before the callback, so an OnComplete that writes the end value again does not
        // trigger itself.
        m_bIsCompleted = true;
        if (OnComplete) OnComplete();
    }
}

}  // namespace gameplay

/*
 * Finds its parts on waking, then sends each change through UpdateProgressBar, which either draws
 * the value or reports completion. SetFillValue and InitProgressBar both store m_fFillValue first,
 * because the update takes no argument and reads that field. A part that was not found is skipped,
 * so the value and the callbacks work without it.
 */
#include "menus/widgets/progress_bar.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "library/transform_deep_child_extension.h"
#include "menus/widgets/progress_text.h"

namespace gameplay {

void ProgressBar::OnWake() {
    m_slider = GetComponent<engine::Slider>();
    engine::Transform* fill = studio::TransformDeepChildExtension::FindDeepChildBreadth(&GetTransform(), kFillName);
    engine::Transform* units = studio::TransformDeepChildExtension::FindDeepChildBreadth(&GetTransform(), kUnitsName);
    m_iFillImage = fill ? fill->Owner().GetComponent<engine::Image>() : nullptr;
    m_txtUnits = units ? units->Owner().GetComponent<engine::Text>() : nullptr;
    if (!m_slider || !m_iFillImage || !m_txtUnits)
        engine::Log::Error("ProgressBar on " + Owner()->Path() +
                           ": needs a slider, an image \"FillBackground\" and a text \"Units\"; the missing ones are "
                           "not drawn.");
    InitProgressBar();
}

void ProgressBar::SetFillValue(float value) {
    m_fFillValue = std::clamp(value, 0.0f, 1.0f);
    UpdateProgressBar();
}

void ProgressBar::InitProgressBar() {
    if (engine::Image* fill = m_iFillImage.Get()) fill->SetColor(mainColor);
    if (engine::Text* units = m_txtUnits.Get()) {
        units->SetColor(unitsColor);
        units->Owner()->SetActive(displayUnits);
    }
    const float start = isReverse ? 1.0f : 0.0f;
    if (engine::Slider* slider = m_slider.Get()) slider->SetValue(start);
    m_fFillValue = start;
    // The start value counts as running (0 is below 1; reversed, 1 is above 0), so this call draws
    // and fires OnUpdate but cannot reach OnComplete.
    UpdateProgressBar();
    m_bIsCompleted = false;
}

void ProgressBar::UpdateProgressBar() {
    // Reversed, a write of -0.2 is clamped to 0, which is not above 0, so it takes the completion
    // branch.
    const bool running = isReverse ? m_fFillValue > 0.0f : m_fFillValue < 1.0f;
    if (running) {
        if (engine::Slider* slider = m_slider.Get()) slider->SetValue(m_fFillValue);
        if (engine::Text* units = m_txtUnits.Get()) units->SetText(ProgressText::Of(m_fFillValue, percentMode));
        if (OnUpdate) OnUpdate();
    } else if (!m_bIsCompleted) {
        // Set before the callback, so that a handler calling InitProgressBar keeps the flag it
        // cleared, and one writing the end value again does not re-enter.
        m_bIsCompleted = true;
        if (OnComplete) OnComplete();
    }
}

}  // namespace gameplay

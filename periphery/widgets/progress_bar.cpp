/*
 * Draws the shared progress value on a slider and decides, for either direction, whether the bar
 * is still running.
 */
#include "periphery/widgets/progress_bar.h"

#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/ui/slider.h"

namespace gameplay {

void ProgressBar::OnWake() {
    m_slider = GetComponent<engine::Slider>();
    // FindParts stands first so that it runs even without a slider.
    if (!FindParts() || !m_slider)
        engine::Log::Error("ProgressBar on " + Owner()->Path() +
                           ": needs a slider, an image \"FillBackground\" and a text \"Units\"; the missing ones are "
                           "not drawn.");
    InitProgressBar();
}

void ProgressBar::InitProgressBar() {
    ApplyStyle();
    const float start = isReverse ? 1.0f : 0.0f;
    if (engine::Slider* slider = m_slider.Get()) slider->SetValue(start);
    // Both start values count as running (1 > 0 reversed, 0 < 1 otherwise), so the redraw below
    // ends in OnUpdate, not OnComplete.
    m_fFillValue = start;
    UpdateProgressBar();
    m_bIsCompleted = false;
}

void ProgressBar::UpdateProgressBar() {
    const bool running = isReverse ? m_fFillValue > 0.0f : m_fFillValue < 1.0f;
    if (running)
        if (engine::Slider* slider = m_slider.Get()) slider->SetValue(m_fFillValue);
    Report(running);
}

}  // namespace gameplay

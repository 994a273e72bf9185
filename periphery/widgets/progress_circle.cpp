/*
 * Draws the shared progress value as an image's fill amount, which also serves as the record of
 * whether the circle is full.
 */
#include "periphery/widgets/progress_circle.h"

#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/ui/image.h"

namespace gameplay {

void ProgressCircle::OnWake() {
    if (!FindParts())
        engine::Log::Error("ProgressCircle on " + Owner()->Path() +
                           ": needs an image \"FillBackground\" and a text \"Units\"; the missing ones are not drawn.");
}

void ProgressCircle::InitProgressBar() {
    ApplyStyle();
    // Emptied before the redraw, because UpdateProgressBar would take a full image as finished and
    // skip drawing.
    if (engine::Image* fill = m_iFillImage.Get()) fill->SetFillAmount(0.0f);
    m_fFillValue = 0.0f;
    UpdateProgressBar();
    m_bIsCompleted = false;
}

void ProgressCircle::UpdateProgressBar() {
    engine::Image* fill = m_iFillImage.Get();
    // Without an image neither callback is made.
    if (!fill) return;
    const bool running = fill->FillAmount() < 1.0f;
    if (running) fill->SetFillAmount(m_fFillValue);
    Report(running);
}

}  // namespace gameplay

/*
 * Feeds the progress displays a small step every frame and turns arrow key presses into dot steps,
 * skipping displays that are not set.
 */
#include "periphery/widgets/widgets_demo.h"

#include "engine/input/input.h"
#include "periphery/widgets/progress_bar.h"
#include "periphery/widgets/progress_circle.h"
#include "periphery/widgets/progress_dots.h"

namespace gameplay {

namespace {
template <typename Display>
void Creep(Display* display) {
    if (!display) return;
    display->SetFillValue(display->fillValue() + WidgetsDemo::kStep);
    // SetFillValue clamps to 1, so the end is met exactly; the display then gets two writes in one
    // frame, 1 and 0.
    if (display->fillValue() >= 1.0f) display->SetFillValue(0.0f);
}
}  // namespace

void WidgetsDemo::OnFrame() {
    Creep(progressBar.Get());
    Creep(progressCircle.Get());
    if (ProgressDots* dots = progressDots.Get()) {
        if (engine::Input::GetKeyDown(engine::KeyCode::LeftArrow)) dots->PreviousStep();
        if (engine::Input::GetKeyDown(engine::KeyCode::RightArrow)) dots->NextStep();
    }
}

}  // namespace gameplay

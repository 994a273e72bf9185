/*
 * Builds a consent popup once, hidden, and turns a button press into a status for the callback.
 * Show arms it, and Validate disarms it before calling out, so one showing gives at most one
 * answer.
 */
#include "kit/lm_gdpr_display.h"

#include "engine/core/scene_object.h"
#include "kit/lm_overlay_ui.h"

namespace kit {

LMGDPRDisplay::LMGDPRDisplay(engine::SceneObject& parent, const LMGDPRTemplate& layout,
                             std::function<void(const LMGDPRStatus&)> onValidate)
    : onValidate_(std::move(onValidate)) {
    panel_ = LMOverlayUi::CreatePanel(parent, layout.name);
    LMOverlayUi::AddText(*panel_, "Title", layout.title);
    LMOverlayUi::AddText(*panel_, "Message", layout.message);
    // The button handlers hold this, so the display must stay at its address while the panel can
    // be pressed.
    LMOverlayUi::AddButton(*panel_, "AcceptButton", "Accept", [this] { Validate(LMGDPRStatus::FullyAccepted()); });
    if (layout.flexibility == GdprFlexibility::Flexible)
        LMOverlayUi::AddButton(*panel_, "RefuseButton", "Refuse", [this] { Validate(LMGDPRStatus::Refused()); });
    LMOverlayUi::SetShown(*panel_, false);
}

void LMGDPRDisplay::Show() {
    shown_ = true;
    LMOverlayUi::SetShown(*panel_, true);
}

void LMGDPRDisplay::Hide() {
    shown_ = false;
    LMOverlayUi::SetShown(*panel_, false);
}

void LMGDPRDisplay::Validate(const LMGDPRStatus& status) {
    if (!shown_) return;
    // Hiding comes first, so a callback that calls Show again is not undone.
    Hide();
    if (onValidate_) onValidate_(status);
}

}  // namespace kit

/*
 * Locks a purchase button for the length of its press animation, and attaches listeners to the
 * closing of the exchange popup. The lock is set before the bounce starts, so a second press
 * cannot overlap the pending callback.
 */
#include "menus/upgrades/press_feedback.h"

#include "engine/core/transform.h"
#include "library/halvex_tools.h"
#include "menus/interface/ui_manager.h"
#include "menus/upgrades/click_detector.h"

namespace gameplay {

void PressFeedback::Bounce(engine::Button& button, std::function<void()> done) {
    button.SetInteractable(false);
    if (ClickDetector* detector = button.Owner()->GetComponent<ClickDetector>()) detector->canClick = false;
    engine::Transform& transform = button.GetTransform();
    studio::HalvexTools::Bounce(transform, transform.LocalScale() * kPressScale, kPressSeconds, kPressSeconds, 0, {},
                                std::move(done));
}

void PressFeedback::ListenPopUpIapClose(std::function<void()> listener) {
    // Without a UI manager the listener is dropped, not kept for later.
    if (UIManager* ui = UIManager::InstanceOrNull()) ui->OnPopUpIapClose.AddListener(std::move(listener));
}

}  // namespace gameplay

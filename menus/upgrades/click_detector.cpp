/*
 * Turns a tap on a disabled button into the exchange popup for the currency in ressourceNeeded.
 * OnStart hooks the button's event, OnPointerClick filters the tap, and TriggerAction maps the
 * currency to a section.
 */
#include "menus/upgrades/click_detector.h"

#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/ui/button.h"
#include "core/design/pop_up_iap_type.h"
#include "menus/interface/ui_manager.h"

namespace gameplay {

void ClickDetector::OnStart() {
    if (engine::Button* button = Owner()->GetComponent<engine::Button>()) {
        // The listener sits on the button, so it holds a Ref and does nothing once the detector is
        // gone.
        engine::Ref<ClickDetector> self(this);
        button->OnTapWhileDisabled().AddListener([self] {
            if (ClickDetector* detector = self.Get()) detector->OnPointerClick();
        });
    }
}

void ClickDetector::OnPointerClick() {
    if (!canClick) return;
    const engine::Button* button = Owner()->GetComponent<engine::Button>();
    if (button && button->Interactable()) return;
    TriggerAction();
}

void ClickDetector::TriggerAction() {
    engine::Log::Info("Trigger Action");
    const std::optional<PopUpIAPType> section = PopUpSectionFor(ressourceNeeded);
    if (!section) return;
    if (UIManager* ui = UIManager::Instance()) ui->ActivatePopUpIAP(true, *section);
}

}  // namespace gameplay

#include "menus/interface/ui_manager.h"

#include "core/player/roll_range.h"

namespace gameplay {

void UIManager::ShowPopUpIAP_Pack(IAPManager::IAP_Type item, std::function<void()> /*onClick*/) {
    packPopUps_.Add(item);
}

void UIManager::ShowCancelRollingButton(bool show) {
    cancelRollingButtonShown = show;
    engine::Button* button = cancelRollingButton.Get();
    if (button) button->Owner()->SetActive(show);
    if (show) return;
    if (RollRange* roll = RollRange::Instance()) roll->CancelRollingUI(button);
}

}  // namespace gameplay

/*
 * Appends each requested offer to a list, repeats included.
 */
#include "menus/ui_manager.h"

void UIManager::ShowPopUpIAP_Pack(IAPManager::IAP_Type item, std::function<void()> /*onClick*/) {
    packPopUps_.push_back(item);
}

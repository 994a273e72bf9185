#pragma once
// The interface manager. For now it only takes the requests for the pack-offer popup; the menus, popups and
// their animations come with the interface.
#include <functional>
#include <string_view>
#include <vector>

#include "library/behaviour_singleton.h"
#include "menus/iap_manager.h"

class UIManager : public BehaviourSingleton<UIManager> {
public:
    static constexpr std::string_view kTypeName = "UIManager";

    // Opens the pack-offer popup for `item`; `onClick` is not used.
    void ShowPopUpIAP_Pack(IAPManager::IAP_Type item, std::function<void()> onClick);
    // The offers whose popup was asked for, oldest first.
    const std::vector<IAPManager::IAP_Type>& PackPopUps() const { return packPopUps_; }

private:
    std::vector<IAPManager::IAP_Type> packPopUps_;
};

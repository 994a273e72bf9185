#pragma once
// The interface manager. For now it takes the requests for the pack-offer popup and for the building menus,
// holds the HUD objects other parts read and owns the game's number format; the menus, popups and their
// animations come with the interface.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "menus/interface/counter_text.h"
#include "menus/buildings/farm_manager.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "library/behaviour_singleton.h"
#include "menus/buildings/exchanger_resource.h"
#include "menus/shop/iap_manager.h"

namespace gameplay {

class UIManager : public studio::BehaviourSingleton<UIManager> {
public:
    static constexpr std::string_view kTypeName = "UIManager";

    // HUD buttons of the upgrade menu and of the shop, shown by the first visit of the base.
    engine::Ref<engine::SceneObject> UpgradeButton;
    engine::Ref<engine::SceneObject> ShopButton;
    // HUD targets of the delivery icons: the carried-stock area and the fragment button.
    engine::Ref<engine::RectTransform> stockContainer;
    engine::Ref<engine::RectTransform> fragmentButton;

    // The game's number format: below 1000 with `firstDecimal`, above with `F` and a K, M, B, T or Q suffix.
    static std::string ConvertValue(double value, std::string_view F, std::string_view firstDecimal) {
        return CounterText::ConvertValue(value, F, firstDecimal);
    }

    // A building menu opened (true) or closed (false).
    struct MenuRequest {
        std::string menu;
        bool activeSelf = false;
    };
    void ActivateFarmMenu(bool activeSelf, FarmManager* /*farmManager*/) { menuRequests_.push_back({"FarmMenu", activeSelf}); }
    void ActivateBMMenu(bool activeSelf) { menuRequests_.push_back({"BMMenu", activeSelf}); }
    void ActivateMRMenu(bool activeSelf) { menuRequests_.push_back({"MiniBotMenu", activeSelf}); }
    void ActivateExchangerMenu(bool activeSelf, const std::vector<ExchangerResource>& /*exchangerToActivate*/) {
        menuRequests_.push_back({"ExchangerMenu", activeSelf});
    }
    void ActivateQuestMenu(bool activeSelf) { menuRequests_.push_back({"QuestMenu", activeSelf}); }
    void ActivatePlayerUpgrade(bool activeSelf) { menuRequests_.push_back({"UpgradeShop", activeSelf}); }
    // Every menu request, oldest first.
    const std::vector<MenuRequest>& MenuRequests() const { return menuRequests_; }

    // The button that lets go of a close-rolled creature, and whether it is shown.
    engine::Ref<engine::Button> cancelRollingButton;
    bool cancelRollingButtonShown = false;
    // Shows or hides the cancel-rolling button; hiding it also tells the roll range, which drops its listeners.
    void ShowCancelRollingButton(bool show);

    // Opens the pack-offer popup for `item`; `onClick` is not used.
    void ShowPopUpIAP_Pack(IAPManager::IAP_Type item, std::function<void()> onClick);
    // The offers whose popup was asked for, oldest first.
    const std::vector<IAPManager::IAP_Type>& PackPopUps() const { return packPopUps_; }

private:
    std::vector<IAPManager::IAP_Type> packPopUps_;
    std::vector<MenuRequest> menuRequests_;
};

}  // namespace gameplay

#pragma once
// The interface manager as far as it goes: it notes the last requests for the pack-offer popup and for the
// building menus (and how many came), shows and hides the cancel-rolling button, holds the HUD objects other
// parts read and owns the game's number format. It opens no menu or popup.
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
#include "library/request_record.h"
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
    void ActivateFarmMenu(bool activeSelf, FarmManager* /*farmManager*/) { menuRequests_.Add({"FarmMenu", activeSelf}); }
    void ActivateBMMenu(bool activeSelf) { menuRequests_.Add({"BMMenu", activeSelf}); }
    void ActivateMRMenu(bool activeSelf) { menuRequests_.Add({"MiniBotMenu", activeSelf}); }
    void ActivateExchangerMenu(bool activeSelf, const std::vector<ExchangerResource>& /*exchangerToActivate*/) {
        menuRequests_.Add({"ExchangerMenu", activeSelf});
    }
    void ActivateQuestMenu(bool activeSelf) { menuRequests_.Add({"QuestMenu", activeSelf}); }
    void ActivatePlayerUpgrade(bool activeSelf) { menuRequests_.Add({"UpgradeShop", activeSelf}); }
    const studio::RequestRecord<MenuRequest>& MenuRequests() const { return menuRequests_; }

    // The button that lets go of a close-rolled creature, and whether it is shown.
    engine::Ref<engine::Button> cancelRollingButton;
    bool cancelRollingButtonShown = false;
    // Shows or hides the cancel-rolling button; hiding it also tells the roll range, which drops its listeners.
    void ShowCancelRollingButton(bool show);

    // Notes that the pack-offer popup for `item` was asked for; `onClick` is not used.
    void ShowPopUpIAP_Pack(IAPManager::IAP_Type item, std::function<void()> onClick);
    const studio::RequestRecord<IAPManager::IAP_Type>& PackPopUps() const { return packPopUps_; }

private:
    studio::RequestRecord<IAPManager::IAP_Type> packPopUps_;
    studio::RequestRecord<MenuRequest> menuRequests_;
};

}  // namespace gameplay

#pragma once
// The one place through which the game opens and closes its menus and popups, shows the reward popup and the
// gift chest, lights the upgrade alerts, hands out the cancel-rolling button, and owns the number format of
// every counter (ConvertValue).
//
// Opening or closing a menu M: M's parent (its canvas) takes the new state when it differs, the menu sound
// plays, M takes the new state, then the menu's own refresh runs. A menu whose object is not in the scene is
// skipped. The reward popup's collect closes the popup, then runs the caller's action; a reward that was handed
// to the popup is granted exactly once: on collect, or when the popup is closed or replaced before that.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/design/display_values.h"
#include "core/design/player_data.h"
#include "core/economy/resource_type.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/listener_list.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "library/behaviour_singleton.h"
#include "library/request_record.h"
#include "core/ads/ads_type.h"
#include "core/buildings/exchanger_resource.h"
#include "core/buildings/farm_manager.h"
#include "core/design/pop_up_iap_type.h"
#include "core/shop/iap_manager.h"
#include "menus/shop/iap_panel_manager.h"

namespace engine {
class Animator;
}  // namespace engine

namespace gameplay {

class ControlPanelManager;

class UIManager : public studio::BehaviourSingleton<UIManager> {
public:
    static constexpr std::string_view kTypeName = "UIManager";
    static constexpr std::string_view kUpgradeHintKey = "TutoUpgrade";

    std::shared_ptr<PlayerData> playerData;

    // Menus: the panel each one opens and closes, set by the scene builder (a scene that leaves one unset
    // skips it).
    engine::Ref<engine::SceneObject> UpgradeShop;
    engine::Ref<engine::SceneObject> ExchangerMenu;
    engine::Ref<engine::SceneObject> FarmMenu;
    engine::Ref<engine::SceneObject> BMMenu;
    engine::Ref<engine::SceneObject> MiniBotMenu;
    engine::Ref<engine::SceneObject> QuestMenu;
    engine::Ref<engine::SceneObject> IAPMenu;
    engine::Ref<engine::SceneObject> ControlPanelMenu;
    engine::Ref<engine::SceneObject> SpiderScreen;
    engine::Ref<ControlPanelManager> controlPanelManager;

    // Popups.
    engine::Ref<engine::SceneObject> PopUpAds;
    engine::Ref<engine::SceneObject> PopUpIAP;
    engine::Ref<engine::Text> PopUpIAPSection;  // names the section on show
    engine::Ref<engine::SceneObject> PopUpReward;
    engine::Ref<engine::SceneObject> PR_Card;
    engine::Ref<engine::Button> PR_CollectButton;
    engine::Ref<engine::Image> PR_RessourceIcon;
    engine::Ref<engine::Text> PR_RewardAmount;
    engine::Ref<engine::SceneObject> PopUpItem;
    engine::Ref<engine::SceneObject> PopUpIAP_Pack;
    engine::Ref<engine::SceneObject> IAP_PremiumOffer;
    engine::Ref<engine::SceneObject> IAP_StartingPack;
    engine::Ref<engine::SceneObject> IAP_LimitedPack;

    // HUD buttons of the upgrade menu and of the shop, shown by the first visit of the base.
    engine::Ref<engine::SceneObject> UpgradeButton;
    engine::Ref<engine::SceneObject> ShopButton;
    // Marks on the HUD and in the upgrade menu: an upgrade is affordable.
    engine::Ref<engine::SceneObject> AlertButton;
    engine::Ref<engine::SceneObject> AlertButtonMenu;
    engine::Ref<engine::SceneObject> TutoUpgradeButton;
    engine::Ref<engine::SceneObject> TutoUpgradeButtonMenu;
    engine::Ref<engine::SceneObject> CancelRollingBtn;
    engine::Ref<engine::SceneObject> NotifRatAlert;
    engine::Ref<engine::SceneObject> NotifSkillsAlert;
    std::vector<engine::Ref<engine::SceneObject>> ObjectToHide;
    // HUD targets of the delivery icons: the carried-stock area and the fragment button.
    engine::Ref<engine::RectTransform> stockContainer;
    engine::Ref<engine::RectTransform> fragmentButton;

    // The gift chest.
    engine::Ref<engine::SceneObject> GiftChest;
    engine::Ref<engine::Button> GiftButton;
    engine::Ref<engine::Text> giftAmount;
    engine::Ref<engine::Text> timeGiftLeft;
    engine::Ref<engine::Image> giftRIcon;
    engine::Ref<engine::Image> fillImage;
    float giftDuration = 10.0f;
    ResourceType giftType = ResourceType::Gems;
    int64_t amountGift = 0;

    // Raised whenever the exchange popup closes; the building menus refresh on it.
    engine::ListenerList<> OnPopUpIapClose;

    // The game's number format (core/design/display_values.h).
    static std::string ConvertValue(double value, std::string_view F, std::string_view firstDecimal) {
        return gameplay::ConvertValue(value, F, firstDecimal);
    }
    // The length in seconds of the animator's first clip named `clipName`; -1 when there is none.
    static float GetAnimationClipLength(const engine::Animator* animator, std::string_view clipName);
    // Opens the address in the system's browser.
    static void OpenLink(std::string_view url);

    // The open/close step on a menu object.
    void CheckCanvas(engine::SceneObject* obj, bool active);
    void OpenCloseMenu(bool activeSelf, bool showHideElements);
    void ActivateObject(engine::SceneObject* obj, bool active);
    void HideObjects(bool active);
    void ActivateNotifAlert(bool active);
    void ActivateNotifAlertSkills(bool active);

    void ActivatePlayerUpgrade(bool activeSelf);
    void ActivateExchangerMenu(bool activeSelf, const std::vector<ExchangerResource>& exchangerToActivate);
    void CloseExchangerMenu() { ActivateExchangerMenu(false, {}); }
    void ActivateFarmMenu(bool activeSelf, FarmManager* farmManager);
    void CloseFarmMenu() { ActivateFarmMenu(false, nullptr); }
    void ActivateBMMenu(bool activeSelf);
    void ActivateMRMenu(bool activeSelf);
    void ActivateQuestMenu(bool activeSelf);
    // The shop, refreshed on its main panel (or `panelType`) on open and on close.
    void ActivateIAPMenu(bool activeSelf);
    void ActivateIAPMenuSpecific(bool activeSelf, IAPPanelManager::IAPPanelType panelType);
    void ActivateControlPanelMenu(bool activeSelf);
    // Opens or closes the portal repair panel on the repair site `missionSystemIndex`, refreshing it.
    void ActivateControlPanelMenu(bool activeSelf, int32_t missionSystemIndex);
    void ActivateSpiderScreen(bool activeSelf);
    void ActivateScreen(engine::SceneObject* obj, bool activeSelf);

    // The exchange popup on the section of `type`; closing it raises OnPopUpIapClose.
    void ActivatePopUpIAP(bool activeSelf, PopUpIAPType type);

    void ShowPopUpReward(ResourceType type, double amount, std::function<void()> onClick, bool unPause);
    void ClosePopUpReward(bool unPause, bool showHideElements);
    void ClosePopUpItem(bool unPause, bool showHideElements);

    // The pack-offer popup with the panel of `item`; `onClick` is not used. The offers shown are noted.
    void ShowPopUpIAP_Pack(IAPManager::IAP_Type item, std::function<void()> onClick);
    void CloseAllIAP_Pack();
    void ClosePopUpIAP_Pack(bool showHideElements);
    const studio::RequestRecord<IAPManager::IAP_Type>& PackPopUps() const { return packPopUps_; }

    // The ad-offer popup for the offer of `type`; `onCompleted` is told whether the offer was paid for.
    void ShowPopUpAds(AdsType type, std::function<void(bool)> onCompleted);
    void ClosePopUpAds();

    // The gift chest for `amount` of `ressourceType`; a new chest stops the earlier one's gauge and countdown.
    void ShowGift(ResourceType ressourceType, int64_t amount);
    void ReceiveGiftChest(bool i_status);

    // Shows or hides the cancel-rolling button and returns its button; hiding it also tells the roll range,
    // which drops its listeners.
    engine::Button* ShowCancelRollingButton(bool show);
    engine::Button* CancelRollingButton() const;

    // Lights the alerts when the stored Meat covers any player upgrade's price.
    void CheckIfUpgradesAvailable();

protected:
    void OnStart() override;
    // A reward already paid for and still on screen is granted before the game ends.
    void OnApplicationQuit() override { GrantPendingReward(); }

private:
    void OpenClose(engine::SceneObject* menu, bool activeSelf);
    engine::Routine UpdateGiftTimeLeft(float duration);
    void StopGift();
    // Runs the reward handed to the popup, if it was not yet.
    void GrantPendingReward();

    studio::RequestRecord<IAPManager::IAP_Type> packPopUps_;
    std::function<void()> pendingReward_;
    engine::Subscription productBought_;
    engine::Subscription productExchange_;
    bool giftPending_ = false;
    engine::RoutineHandle giftGauge_;
    engine::RoutineHandle giftCountdown_;
};

}  // namespace gameplay

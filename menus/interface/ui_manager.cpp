/*
 * Switches menu, popup and alert objects on and off, refreshes the managers that live on them, and
 * carries rewards from the gift chest or a caller to the player's stock. Most menus go through
 * OpenClose, and their own manager is then looked up on the menu object and updated. A gift
 * travels from ShowGift through the ad popup to ReceiveGiftChest, which hands it to
 * ShowPopUpReward as a pending action. That action sits in pendingReward_ and is emptied out
 * before it runs, so collecting, closing and replacing cannot each grant it. Scene references may
 * be unset, so they are tested before use.
 */
#include "menus/interface/ui_manager.h"

#include <array>
#include <cmath>

#include "core/economy/resources_manager.h"
#include "core/flow/game_manager.h"
#include "core/player/roll_range.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/log/log.h"
#include "engine/services/browser_service.h"
#include "engine/text/number_format.h"
#include "engine/storage/preferences.h"
#include "library/behaviour_extensions.h"
#include "library/halvex_tools.h"
#include "library/routine_host.h"
#include "core/ads/chest_offer.h"
#include "menus/ads/pop_up_ads.h"
#include "menus/interface/haptic_manager.h"
#include "menus/interface/sound_manager.h"
#include "core/sequences/tutorial_manager.h"
#include "core/quests/quest_manager.h"
#include "menus/shop/pop_up_iap.h"
#include "menus/upgrades/player_upgrade_manager.h"
#include "menus/buildings/bm_upgrade_manager.h"
#include "menus/buildings/control_panel_manager.h"
#include "menus/buildings/exchanger_manager.h"
#include "menus/buildings/farm_upgrade_manager.h"

namespace gameplay {

namespace {

using PopUpAdsPanel = gameplay::PopUpAds;

void PlayMenuSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundFX(eSounds::MenuSound);
}

// Accepts null, so callers can pass unset scene references straight from Get().
void SetActive(engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

PlayerUpgradeManager* UpgradeMenuOf(engine::SceneObject* menu) {
    return menu ? menu->GetComponent<PlayerUpgradeManager>() : nullptr;
}

template <typename Menu>
Menu* MenuOf(engine::SceneObject* menu) {
    return menu ? menu->GetComponent<Menu>() : nullptr;
}

}  // namespace

float UIManager::GetAnimationClipLength(const engine::Animator* animator, std::string_view clipName) {
    return animator ? animator->ClipLength(clipName) : -1.0f;
}

// Without a running engine or a browser service the call only logs a warning.
void UIManager::OpenLink(std::string_view url) {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    engine::BrowserService* browser = engine ? engine->Services().Find<engine::BrowserService>() : nullptr;
    if (!browser) {
        engine::Log::Warning("UIManager: no browser to open a link in; the link is not opened.");
        return;
    }
    browser->OpenUrl(url);
}

void UIManager::OnStart() {
    // playerData can stay null here when there is no game manager yet; CheckIfUpgradesAvailable
    // tries to fetch it again.
    if (GameManager* game = GameManager::InstanceOrNull()) playerData = game->GetPlayerData();
    CheckIfUpgradesAvailable();
    // The upgrade menu's labels are there before it first opens.
    if (PlayerUpgradeManager* upgrades = UpgradeMenuOf(UpgradeShop.Get())) upgrades->UpdateData();
    // The exchange popup closes after every shop grant and every exchange.
    productBought_ = IAPManager::OnProductBought().Subscribe([this] { ActivatePopUpIAP(false, PopUpIAPType::crystals); });
    productExchange_ =
        IAPManager::OnProductExchange().Subscribe([this] { ActivatePopUpIAP(false, PopUpIAPType::crystals); });
}

// The state goes to the parent itself, so whatever else sits under that parent shares it. Root
// objects have no parent and are left alone.
void UIManager::CheckCanvas(engine::SceneObject* obj, bool active) {
    if (!obj) return;
    engine::SceneObject* parent = obj->Parent();
    if (parent && parent->ActiveSelf() != active) parent->SetActive(active);
}

// Neither argument is read: opening and closing play the same sound.
void UIManager::OpenCloseMenu(bool /*activeSelf*/, bool /*showHideElements*/) { PlayMenuSound(); }

// A null menu skips both state changes, but the sound still plays.
void UIManager::OpenClose(engine::SceneObject* menu, bool activeSelf) {
    CheckCanvas(menu, activeSelf);
    OpenCloseMenu(activeSelf, true);
    SetActive(menu, activeSelf);
}

// Makes the same two state changes as OpenClose, but silently.
void UIManager::ActivateObject(engine::SceneObject* obj, bool active) {
    CheckCanvas(obj, active);
    SetActive(obj, active);
}

// The flag is passed on unchanged: false hides the listed objects and true shows them again.
void UIManager::HideObjects(bool active) {
    for (const auto& object : ObjectToHide) SetActive(object.Get(), active);
}

void UIManager::ActivateNotifAlert(bool active) { SetActive(NotifRatAlert.Get(), active); }
void UIManager::ActivateNotifAlertSkills(bool active) { SetActive(NotifSkillsAlert.Get(), active); }

void UIManager::ActivatePlayerUpgrade(bool activeSelf) {
    engine::SceneObject* menu = UpgradeShop.Get();
    OpenClose(menu, activeSelf);
    if (engine::SceneObject* hint = TutoUpgradeButton.Get(); hint && hint->ActiveSelf()) hint->SetActive(false);
    if (PlayerUpgradeManager* upgrades = UpgradeMenuOf(menu)) upgrades->UpdateData();
    if (!activeSelf) {
        // Purchases made in the menu change both the stock and the prices, so the alerts are
        // worked out again on closing.
        CheckIfUpgradesAvailable();
        // The gate tutorial, once the upgrade button's hint has been shown.
        engine::Preferences& prefs = engine::Preferences::Current();
        if (!prefs.HasKey("Tutorial_GateLevel2") && prefs.GetInt("ButtonUpgradeTuto", 0) == 1)
            studio::BehaviourExtensions::Invoke(
                this, [] { TutorialManager::Instance()->PlayTutorialStep("GateLevel2"); }, 0.4f);
    }
}

void UIManager::ActivateExchangerMenu(bool activeSelf, const std::vector<ExchangerResource>& exchangerToActivate) {
    engine::SceneObject* menu = ExchangerMenu.Get();
    OpenClose(menu, activeSelf);
    if (ExchangerManager* exchanger = MenuOf<ExchangerManager>(menu); exchanger && activeSelf) {
        // The list must be in place before UpdateData runs. On closing it is left untouched, so
        // the empty list from CloseExchangerMenu does not overwrite the last one.
        exchanger->exchangerToActivate = exchangerToActivate;
        exchanger->UpdateData();
    }
}
void UIManager::ActivateFarmMenu(bool activeSelf, FarmManager* farmManager) {
    engine::SceneObject* menu = FarmMenu.Get();
    OpenClose(menu, activeSelf);
    // The activeSelf test keeps the null farm passed by CloseFarmMenu from reaching the menu.
    if (FarmUpgradeManager* farms = MenuOf<FarmUpgradeManager>(menu); farms && activeSelf) {
        farms->farmManager = farmManager;
        farms->UpdateData();
    }
}
void UIManager::ActivateBMMenu(bool activeSelf) {
    engine::SceneObject* menu = BMMenu.Get();
    OpenClose(menu, activeSelf);
    if (BMUpgradeManager* market = MenuOf<BMUpgradeManager>(menu)) market->UpdateData();
}
void UIManager::ActivateMRMenu(bool activeSelf) { OpenClose(MiniBotMenu.Get(), activeSelf); }
void UIManager::ActivateQuestMenu(bool activeSelf) {
    OpenClose(QuestMenu.Get(), activeSelf);
    // Opening with no quest running starts the next one; the quest window follows the menu.
    if (QuestManager* quests = QuestManager::Instance()) quests->OnQuestMenu(activeSelf);
}
void UIManager::ActivateIAPMenu(bool activeSelf) {
    ActivateIAPMenuSpecific(activeSelf, IAPPanelManager::IAPPanelType::mainPanel);
}
void UIManager::ActivateIAPMenuSpecific(bool activeSelf, IAPPanelManager::IAPPanelType panelType) {
    engine::SceneObject* menu = IAPMenu.Get();
    OpenClose(menu, activeSelf);
    if (IAPPanelManager* panels = menu ? menu->GetComponent<IAPPanelManager>() : nullptr) panels->UpdateData(panelType);
}
void UIManager::ActivateControlPanelMenu(bool activeSelf) { OpenClose(ControlPanelMenu.Get(), activeSelf); }
void UIManager::ActivateControlPanelMenu(bool activeSelf, int32_t missionSystemIndex) {
    OpenClose(ControlPanelMenu.Get(), activeSelf);
    if (ControlPanelManager* panel = controlPanelManager.Get()) {
        // The index is set before the refresh that follows it, on closing as well as opening. The
        // overload without an index leaves the earlier panelIndex in place.
        panel->panelIndex = missionSystemIndex;
        panel->UpdateData();
    }
}
void UIManager::ActivateSpiderScreen(bool activeSelf) { OpenClose(SpiderScreen.Get(), activeSelf); }
void UIManager::ActivateScreen(engine::SceneObject* obj, bool activeSelf) { OpenClose(obj, activeSelf); }

// Does its own switching instead of calling OpenClose, adding a haptic pulse. The type matters
// only when opening; a close ignores it.
void UIManager::ActivatePopUpIAP(bool activeSelf, PopUpIAPType type) {
    engine::SceneObject* popup = PopUpIAP.Get();
    CheckCanvas(popup, activeSelf);
    SetActive(popup, activeSelf);
    HapticManager::Haptic(engine::HapticPreset::HeavyImpact);
    PlayMenuSound();
    if (activeSelf) {
        if (engine::Text* section = PopUpIAPSection.Get()) section->SetText(std::string(EnumName(type)));
        if (auto* sections = popup ? popup->GetComponent<gameplay::PopUpIAP>() : nullptr) sections->UpdateData(type);
    } else {
        // Raised on every closing call, even if the popup was not open. The purchase and exchange
        // subscriptions from OnStart therefore reach the listeners each time.
        OnPopUpIapClose.Invoke();
    }
}

// Each action is moved out of pendingReward_ before it runs, so a nested call cannot run it twice.
// For example, if action A calls ShowPopUpReward with B, the nested grant finds nothing and stores
// B; the loop then takes B and runs it too. It ends once nothing is pending.
void UIManager::GrantPendingReward() {
    // A reward's action may open the next popup of a chain, which hands over a new pending reward.
    while (std::function<void()> reward = std::exchange(pendingReward_, {}))
        if (reward) reward();
}

void UIManager::ShowPopUpReward(ResourceType type, double amount, std::function<void()> onClick, bool unPause) {
    // A popup still showing an unclaimed reward is replaced: its reward is granted now, not lost.
    GrantPendingReward();
    engine::SceneObject* popup = PopUpReward.Get();
    CheckCanvas(popup, true);
    // A caller without an action gets one that does nothing, so pendingReward_ is filled either
    // way.
    pendingReward_ = onClick ? std::move(onClick) : std::function<void()>([] {});
    if (engine::Button* collect = PR_CollectButton.Get()) {
        // The button is reused for every reward; without this, a press would also run the
        // listeners of earlier popups.
        collect->OnClick().RemoveAllListeners();
        collect->OnClick().AddListener([this, unPause] {
            // The order matters. Taking the action first leaves ClosePopUpReward nothing to grant,
            // and running it after the close lets it open another popup that is not shut straight
            // away.
            std::function<void()> reward = std::exchange(pendingReward_, {});
            ClosePopUpReward(unPause, true);
            if (reward) reward();
        });
        collect->Owner()->SetActive(true);
    }
    PlayMenuSound();
    SetActive(popup, true);
    if (engine::Image* icon = PR_RessourceIcon.Get())
        if (ResourcesManager* resources = ResourcesManager::InstanceOrNull()) icon->SetSprite(resources->GetIcon(type));
    if (engine::Text* text = PR_RewardAmount.Get()) text->SetText("+" + ConvertValue(amount, "F2", "F0"));
    if (engine::SceneObject* card = PR_Card.Get()) {
        // A replaced popup may have been in mid-bounce, so the card returns to full scale before
        // the next bounce starts.
        card->GetTransform().SetLocalScale({1, 1, 1});
        studio::HalvexTools::BounceFrom0(card->GetTransform(), {1.2f, 1.2f, 1.2f}, 0.3f, 0.3f);
    }
}

// Here unPause only decides whether the sound plays. The grant comes last, so a popup opened by
// the reward's action is not hidden by this close.
void UIManager::ClosePopUpReward(bool unPause, bool /*showHideElements*/) {
    engine::SceneObject* popup = PopUpReward.Get();
    CheckCanvas(popup, false);
    if (unPause) PlayMenuSound();
    SetActive(popup, false);
    GrantPendingReward();
}

void UIManager::ClosePopUpItem(bool unPause, bool /*showHideElements*/) {
    engine::SceneObject* popup = PopUpItem.Get();
    CheckCanvas(popup, false);
    if (unPause) PlayMenuSound();
    SetActive(popup, false);
}

void UIManager::ShowPopUpIAP_Pack(IAPManager::IAP_Type item, std::function<void()> /*onClick*/) {
    packPopUps_.Add(item);
    OpenClose(PopUpIAP_Pack.Get(), true);
    // Clears the panel of a previously shown offer, since all three share this popup.
    CloseAllIAP_Pack();
    // Every item other than premiumOffer and starterPack uses the limited pack panel.
    engine::SceneObject* panel = item == IAPManager::IAP_Type::premiumOffer  ? IAP_PremiumOffer.Get()
                                 : item == IAPManager::IAP_Type::starterPack ? IAP_StartingPack.Get()
                                                                             : IAP_LimitedPack.Get();
    if (panel) studio::HalvexTools::BounceFrom0(panel->GetTransform(), {1.2f, 1.2f, 1.2f}, 0.3f, 0.3f);
}

void UIManager::CloseAllIAP_Pack() {
    SetActive(IAP_PremiumOffer.Get(), false);
    SetActive(IAP_StartingPack.Get(), false);
    SetActive(IAP_LimitedPack.Get(), false);
}

void UIManager::ClosePopUpIAP_Pack(bool /*showHideElements*/) {
    CheckCanvas(PopUpIAP_Pack.Get(), false);
    CloseAllIAP_Pack();
    PlayMenuSound();
    SetActive(PopUpIAP_Pack.Get(), false);
}

void UIManager::ShowPopUpAds(AdsType type, std::function<void(bool)> onCompleted) {
    engine::SceneObject* popup = PopUpAds.Get();
    OpenClose(popup, true);
    // The alias is needed because inside this class PopUpAds names the member, not the panel type.
    // If the popup has no such panel, onCompleted is dropped without being called.
    if (PopUpAdsPanel* panel = popup ? popup->GetComponent<PopUpAdsPanel>() : nullptr)
        panel->SetUpAds(type, std::move(onCompleted));
}

void UIManager::ClosePopUpAds() { OpenClose(PopUpAds.Get(), false); }

// The two handles are stopped by different owners: the gauge by the routine host, the countdown by
// this component. Clearing them makes a repeated call harmless. The chest's visibility is left to
// the caller.
void UIManager::StopGift() {
    if (giftGauge_) studio::RoutineHost::StopOne(giftGauge_);
    if (giftCountdown_) StopRoutine(giftCountdown_);
    giftGauge_ = {};
    giftCountdown_ = {};
}

void UIManager::ShowGift(ResourceType ressourceType, int64_t amount) {
    // An earlier gauge or countdown hides the chest when it ends, so left running it would hide
    // the new one too early.
    StopGift();
    SetActive(GiftChest.Get(), true);
    if (engine::Image* icon = giftRIcon.Get())
        if (ResourcesManager* resources = ResourcesManager::InstanceOrNull())
            icon->SetSprite(resources->GetIcon(ressourceType));
    if (engine::Text* text = giftAmount.Get()) text->SetText(std::to_string(amount));
    giftType = ressourceType;
    amountGift = amount;
    giftPending_ = true;

    if (engine::Button* button = GiftButton.Get()) {
        button->OnClick().RemoveAllListeners();
        // A resource type with no ad offer leaves the button without listeners, so pressing it
        // does nothing.
        if (const std::optional<AdsType> offer = ChestOffer::For(ressourceType))
            button->OnClick().AddListener([this, kind = *offer] {
                // The ad may finish after this object is gone, so the callback holds a reference
                // and checks it instead of using the raw pointer.
                engine::Ref<UIManager> self(this);
                ShowPopUpAds(kind, [self](bool watched) {
                    if (UIManager* ui = self.Get()) ui->ReceiveGiftChest(watched);
                });
            });
    }

    engine::Ref<engine::Image> fill = fillImage;
    engine::Ref<engine::SceneObject> chest = GiftChest;
    if (giftDuration <= 0) {
        // Nothing to count down: the gauge reads empty and the chest goes at once.
        if (engine::Image* image = fill.Get()) image->SetFillAmount(0);
        SetActive(chest.Get(), false);
        return;
    }
    // The gauge runs from full to empty, and its callbacks capture references to the image and
    // chest rather than this object.
    giftGauge_ = studio::HalvexTools::Interp(
        [fill](float value) {
            if (engine::Image* image = fill.Get()) image->SetFillAmount(value);
        },
        1.0f, 0.0f, giftDuration, 0, {}, [chest] { SetActive(chest.Get(), false); });
    giftCountdown_ = StartRoutine(UpdateGiftTimeLeft(giftDuration));
}

// Writes the remaining time before each wait, so the full duration shows at once. With a duration
// of 10 and t at 4, 10 * (1 - 0.4) gives "6s".
engine::Routine UIManager::UpdateGiftTimeLeft(float duration) {
    float t = 0;
    while (t < duration) {
        if (engine::Text* text = timeGiftLeft.Get())
            text->SetText(engine::NumberFormat::Format(duration * (1.0f - t / duration), "f0") + "s");
        co_await engine::NextFrame{};
        t += engine::Time::DeltaTime();
    }
    SetActive(GiftChest.Get(), false);
    // The routine is ending by itself, so its handle is cleared and StopGift will not try to stop
    // it later.
    giftCountdown_ = {};
}

void UIManager::ReceiveGiftChest(bool i_status) {
    // An unwatched ad leaves the chest and its countdown as they are. The flag, not the chest's
    // visibility, decides payment, so an ad that ends after the countdown still pays, and a second
    // callback does nothing.
    if (!i_status || !giftPending_) return;
    // The chest is paid for: it turns into one reward, whatever happens to the popup afterwards.
    giftPending_ = false;
    StopGift();
    SetActive(GiftChest.Get(), false);
    // Copied because another ShowGift may overwrite both members before this reward is collected.
    const ResourceType type = giftType;
    const auto amount = static_cast<double>(amountGift);
    // The stock changes only when the popup's action runs, not here.
    ShowPopUpReward(type, amount, [type, amount] {
        if (ResourcesManager* resources = ResourcesManager::InstanceOrNull()) resources->AddResources(type, amount);
    }, true);
}

engine::Button* UIManager::CancelRollingButton() const {
    engine::SceneObject* object = CancelRollingBtn.Get();
    return object ? object->GetComponent<engine::Button>() : nullptr;
}

engine::Button* UIManager::ShowCancelRollingButton(bool show) {
    SetActive(CancelRollingBtn.Get(), show);
    engine::Button* button = CancelRollingButton();
    if (!show)
        if (RollRange* roll = RollRange::Instance()) roll->CancelRollingUI(button);
    return button;
}

// Missing player data or resources count as nothing affordable, which turns both alerts off.
void UIManager::CheckIfUpgradesAvailable() {
    if (!playerData)
        if (GameManager* game = GameManager::InstanceOrNull()) playerData = game->GetPlayerData();
    bool found = false;
    ResourcesManager* resources = ResourcesManager::InstanceOrNull();
    if (playerData && resources) {
        const double meat = resources->AvailableAmount(ResourceType::Meat);
        for (const auto& property : playerData->playerData.All()) {
            // A price equal to the stock is affordable: 100 Meat covers a cost of 100, but 99 does
            // not. One match is enough, so the loop stops there.
            if (!property || meat < property->upgradeCost()) continue;
            found = true;
            engine::Preferences& prefs = engine::Preferences::Current();
            // The stored key limits this hint to the first time an upgrade is affordable;
            // ActivatePlayerUpgrade hides it again.
            if (!prefs.HasKey(kUpgradeHintKey)) {
                SetActive(TutoUpgradeButton.Get(), true);
                prefs.SetInt(kUpgradeHintKey, 1);
            }
            break;
        }
    }
    // Written for both outcomes, so the marks also go out once nothing is affordable.
    SetActive(AlertButton.Get(), found);
    SetActive(AlertButtonMenu.Get(), found);
}

}  // namespace gameplay

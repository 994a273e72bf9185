/*
 * Passes each request of the game rules on to the manager that draws it, keeping no state of its
 * own. The manager is looked up anew at each call and checked for null, so a request that finds
 * none is dropped, or answered with false or null. The quest calls work on panel references stored
 * in the quest manager they are given, which two helpers fill from the scene when they are empty.
 */
#include "menus/interface/menu_feedback.h"

#include <memory>

#include "core/quests/quest_manager.h"
#include "core/world/zone_trigger.h"
#include "engine/core/engine.h"
#include "engine/core/scene_query.h"
#include "engine/ui/button.h"
#include "menus/interface/haptic_manager.h"
#include "menus/interface/notification_manager.h"
#include "menus/interface/sound_manager.h"
#include "menus/interface/ui_manager.h"
#include "menus/quests/mini_quest_ui.h"
#include "menus/quests/quest_panel_manager.h"

namespace gameplay {

namespace {

void Show(NotificationManager& toasts, Toast toast) {
    switch (toast) {
        case Toast::NoSpace: toasts.ShowNoticationNoSpace(); break;
        case Toast::CargoFull: toasts.ShowNoticationCargoFull(); break;
    }
}

// The quest manager's own panels, else the scene's (never created on demand).
QuestPanelManager* Panels(QuestManager& quests) {
    // A found panel is stored in the quest manager, so later calls skip the scene search; while
    // none is found, each call searches again.
    if (!quests.panels) quests.panels = engine::FindObjectOfType<QuestPanelManager>();
    return quests.panels.Get();
}

MiniQuestUi* MiniPanel(QuestManager& quests) {
    if (!quests.miniPanel) quests.miniPanel = engine::FindObjectOfType<MiniQuestUi>();
    return quests.miniPanel.Get();
}

}  // namespace

void MenuFeedback::Install(engine::Engine& engine) {
    // The services take ownership of the object and file it under InterfaceFeedback, so callers
    // need to know only that interface.
    engine.Services().Install<InterfaceFeedback>(std::make_unique<MenuFeedback>());
}

void MenuFeedback::Vibrate(engine::HapticPreset preset) { HapticManager::Haptic(preset); }

void MenuFeedback::PlaySound(eSounds sound) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySoundFX(sound);
}

void MenuFeedback::ShowToast(Toast toast) {
    if (NotificationManager* toasts = NotificationManager::Instance()) Show(*toasts, toast);
}

void MenuFeedback::ShowToastIfFree(Toast toast) {
    // A toast already on screen wins: the request is dropped before it reaches the manager, not
    // queued.
    if (NotificationManager* toasts = NotificationManager::InstanceOrNull(); toasts && !toasts->isShowing)
        Show(*toasts, toast);
}

void MenuFeedback::ResetToast() {
    if (NotificationManager* toasts = NotificationManager::Instance()) toasts->Reset();
}

bool MenuFeedback::IsToastLayerShown() const {
    NotificationManager* toasts = NotificationManager::InstanceOrNull();
    engine::Text* text = toasts ? toasts->NotifText.Get() : nullptr;
    if (!text) return false;
    // Tests the object that holds the text, not whether a toast is running: isShowing plays no
    // part. A text without a parent counts as shown.
    engine::SceneObject* layer = text->Owner()->Parent();
    return !layer || layer->ActiveInHierarchy();
}

void MenuFeedback::ShowQuestCompletedToast() {
    // The final true forces the toast, so it replaces one that is still showing, whose callback is
    // then not called. The empty braces mean that nothing runs when this one ends.
    if (NotificationManager* toasts = NotificationManager::InstanceOrNull())
        toasts->ShowNotification(NotificationManager::kQuestCompleted, NotificationManager::kQuestCompletedColour,
                                 NotificationManager::kQuestCompletedTime, {}, true);
}

bool MenuFeedback::CanShowReward() const { return UIManager::InstanceOrNull() != nullptr; }

void MenuFeedback::ShowReward(ResourceType type, double amount, std::function<void()> onCollect) {
    // Without an interface manager onCollect is discarded uncalled; CanShowReward makes the same
    // lookup, so a caller can find out beforehand.
    if (UIManager* ui = UIManager::InstanceOrNull()) ui->ShowPopUpReward(type, amount, std::move(onCollect), true);
}

void MenuFeedback::ShowPackOffer(IAP_Type pack) {
    if (UIManager* ui = UIManager::Instance()) ui->ShowPopUpIAP_Pack(pack, [] {});
}

void MenuFeedback::ClosePackOffer() {
    if (UIManager* ui = UIManager::InstanceOrNull()) ui->ClosePopUpIAP_Pack(true);
}

void MenuFeedback::ShowAdOffer(AdsType type, std::function<void(bool)> onCompleted) {
    // The callback travels with the popup; when there is no interface manager it is not called at
    // all, not even with false.
    if (UIManager* ui = UIManager::InstanceOrNull()) ui->ShowPopUpAds(type, std::move(onCompleted));
}

void MenuFeedback::CloseAdOffer() {
    if (UIManager* ui = UIManager::InstanceOrNull()) ui->ClosePopUpAds();
}

void MenuFeedback::ShowGiftChest(ResourceType type, int64_t amount) {
    if (UIManager* ui = UIManager::InstanceOrNull()) ui->ShowGift(type, amount);
}

void MenuFeedback::CloseQuestMenu() {
    if (UIManager* ui = UIManager::InstanceOrNull()) ui->ActivateQuestMenu(false);
}

void MenuFeedback::OpenZoneMenu(ZoneMenu menu, const ZoneTrigger& zone) {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    switch (menu) {
        // A zone without a menu opens nothing and leaves the open menus as they are.
        case ZoneMenu::None: break;
        // The farm, exchanger and portal menus serve several places, so the zone also says which
        // one to show; the other menus need only the flag.
        case ZoneMenu::Farm: ui->ActivateFarmMenu(true, zone.farmManager.Get()); break;
        case ZoneMenu::BlackMarket: ui->ActivateBMMenu(true); break;
        case ZoneMenu::BotMarket: ui->ActivateMRMenu(true); break;
        case ZoneMenu::Exchanger: ui->ActivateExchangerMenu(true, zone.exchangerToActivate); break;
        case ZoneMenu::Quest: ui->ActivateQuestMenu(true); break;
        case ZoneMenu::Upgrade: ui->ActivatePlayerUpgrade(true); break;
        case ZoneMenu::Portal: ui->ActivateControlPanelMenu(true, zone.repairSite); break;
    }
}

void MenuFeedback::ShowBaseButtons() {
    if (UIManager* ui = UIManager::Instance()) {
        // The two buttons are handled separately, so a missing one does not keep the other hidden.
        if (engine::SceneObject* button = ui->UpgradeButton.Get()) button->SetActive(true);
        if (engine::SceneObject* button = ui->ShopButton.Get()) button->SetActive(true);
    }
}

engine::Button* MenuFeedback::ShowCancelRollingButton(bool show) {
    UIManager* ui = UIManager::InstanceOrNull();
    // Null means there is no button to listen to, so the caller has to check the result.
    return ui ? ui->ShowCancelRollingButton(show) : nullptr;
}

void MenuFeedback::AimDeliveryIcons(engine::Ref<engine::RectTransform>& stock,
                                    engine::Ref<engine::RectTransform>& fragments) {
    if (UIManager* ui = UIManager::InstanceOrNull()) {
        // Each target is replaced only when the interface has one; otherwise the caller's own
        // reference stays, so it can be filled with a fallback before the call.
        if (ui->stockContainer) stock = ui->stockContainer;
        if (ui->fragmentButton) fragments = ui->fragmentButton;
    }
}

// Asking can change the quest manager: a panel found in the scene is stored there for the calls
// that follow.
bool MenuFeedback::HasQuestPanel(QuestManager& quests) { return Panels(quests) != nullptr; }

void MenuFeedback::OpenQuestPanel(QuestManager& quests, bool open) {
    if (QuestPanelManager* panel = Panels(quests)) panel->OpenQuestPanel(open);
}

void MenuFeedback::OpenQuestChat(QuestManager& quests, bool open) {
    if (QuestPanelManager* panel = Panels(quests)) panel->OpenChatPanel(open);
}

void MenuFeedback::ShowQuest(QuestManager& quests, const QuestRef& quest) {
    if (QuestPanelManager* panel = Panels(quests)) panel->Intialize(quest);
}

void MenuFeedback::ShowObjective(QuestManager& quests, const ObjectiveRef& objective) {
    if (QuestPanelManager* panel = Panels(quests)) panel->UpdateQuestUi(objective);
}

void MenuFeedback::RemoveQuest(QuestManager& quests) {
    if (QuestPanelManager* panel = Panels(quests)) panel->RemoveQuest();
}

void MenuFeedback::OpenMiniQuests(QuestManager& quests, bool open) {
    if (MiniQuestUi* mini = MiniPanel(quests)) mini->OpenMiniQuests(open);
}

void MenuFeedback::HideMiniQuestButton(QuestManager& quests) {
    // Switches off the whole object that carries the button, so its picture and any children go
    // with it.
    if (MiniQuestUi* mini = MiniPanel(quests))
        if (engine::Button* button = mini->questButton.Get()) button->Owner()->SetActive(false);
}

void MenuFeedback::CloseGivenMiniQuests(QuestManager& quests) {
    // Reads the stored reference directly instead of through MiniPanel, so no scene search is
    // made: only a panel that was assigned, or found by an earlier call, is closed.
    if (MiniQuestUi* mini = quests.miniPanel.Get()) mini->OpenMiniQuests(false);
}

}  // namespace gameplay

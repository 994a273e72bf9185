#pragma once
// What the rules ask of the interface: a vibration, a sound, a toast, a popup, a menu to open, a panel to show.
// Core calls these and never includes a menu; the menus install the one implementation for the run
// (menus/interface/menu_feedback.h) in the engine's services. Without one, or without a running engine, every
// request is silently ignored and every question answers "nothing on screen", as in a run with no interface.
#include <cstdint>
#include <functional>

#include "core/ads/ads_type.h"
#include "core/design/e_sounds.h"
#include "core/economy/resource_type.h"
#include "core/quests/quest_ref.h"
#include "core/shop/iap_type.h"
#include "engine/audio/haptics.h"
#include "engine/core/object.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace gameplay {

class QuestManager;
class ZoneTrigger;

// The warning toasts the rules raise.
enum class Toast { NoSpace, CargoFull };
// The menus a zone opens (None for a zone without one).
enum class ZoneMenu { None, Farm, BlackMarket, BotMarket, Exchanger, Quest, Upgrade, Portal };

class InterfaceFeedback {
public:
    virtual ~InterfaceFeedback() = default;

    // The run's interface; a silent one when none is installed.
    static InterfaceFeedback& Current();

    // --- vibrations and sounds
    virtual void Vibrate(engine::HapticPreset) {}
    virtual void PlaySound(eSounds) {}

    // --- toasts
    // Shows the toast, creating the toast manager when the scene has none.
    virtual void ShowToast(Toast) {}
    // Shows the toast only when a toast manager is there and no toast is showing.
    virtual void ShowToastIfFree(Toast) {}
    // Hides the toast at once.
    virtual void ResetToast() {}
    // Whether the toast's layer is where the player can see it.
    virtual bool IsToastLayerShown() const { return false; }
    // The forced "Quest Completed!" toast.
    virtual void ShowQuestCompletedToast() {}

    // --- popups and menus
    // Whether there is an interface to show a reward popup on.
    virtual bool CanShowReward() const { return false; }
    // The reward popup for `amount` of `type`; `onCollect` runs when the player collects it.
    virtual void ShowReward(ResourceType, double /*amount*/, std::function<void()> /*onCollect*/) {}
    virtual void ShowPackOffer(IAP_Type) {}
    virtual void ClosePackOffer() {}
    // The ad-offer popup; `onCompleted` is told whether the offer was paid for.
    virtual void ShowAdOffer(AdsType, std::function<void(bool)> /*onCompleted*/) {}
    virtual void CloseAdOffer() {}
    virtual void ShowGiftChest(ResourceType, int64_t /*amount*/) {}
    virtual void CloseQuestMenu() {}
    // Opens `menu` for the zone the player stands in (its farm, exchange offers or repair site).
    virtual void OpenZoneMenu(ZoneMenu, const ZoneTrigger&) {}
    // The HUD buttons of the upgrade menu and the shop, shown by the first visit of the base.
    virtual void ShowBaseButtons() {}
    // Shows or hides the cancel-rolling button and returns it; null without an interface.
    virtual engine::Button* ShowCancelRollingButton(bool /*show*/) { return nullptr; }
    // Points the delivery icons at the HUD's carried-stock area and fragment button, where the HUD has them.
    virtual void AimDeliveryIcons(engine::Ref<engine::RectTransform>& /*stock*/,
                                  engine::Ref<engine::RectTransform>& /*fragments*/) {}

    // --- the quest panels of `quests` (its own panels, else the scene's)
    virtual bool HasQuestPanel(QuestManager&) { return false; }
    virtual void OpenQuestPanel(QuestManager&, bool /*open*/) {}
    virtual void OpenQuestChat(QuestManager&, bool /*open*/) {}
    virtual void ShowQuest(QuestManager&, const QuestRef&) {}
    virtual void ShowObjective(QuestManager&, const ObjectiveRef&) {}
    virtual void RemoveQuest(QuestManager&) {}
    virtual void OpenMiniQuests(QuestManager&, bool /*open*/) {}
    virtual void HideMiniQuestButton(QuestManager&) {}
    // Closes the side panel the quest manager was given; a scene's panel it was not given is left alone.
    virtual void CloseGivenMiniQuests(QuestManager&) {}
};

}  // namespace gameplay
